// The controls offered in Qt Designer, in the order the widget box lists them.  One row per
// control: ZEB_PLUGIN(class, default object name, is a container).  The class's header is
// its name in lower case, its icon ":/ico/<name in lower case>.png".
//
// This file is read twice: by the collection, which defines ZEB_PLUGIN to create each
// plugin, and by the build, which writes a plugin class for every row.

ZEB_PLUGIN(GaugeArc, gaugeArc, false)
