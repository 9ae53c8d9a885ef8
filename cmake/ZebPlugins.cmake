# Reads the Designer plugin table (designer/plugin/plugintable.h, one ZEB_PLUGIN row per
# control) and writes the per-control plugin classes.  Each class needs its own
# meta-object, which moc only gives to classes it can see written out, so they are
# generated here rather than stamped out by a preprocessor macro.
function(zeb_read_plugin_table table out_classes out_names out_containers)
    file(STRINGS "${table}" rows REGEX "^[ \t]*ZEB_PLUGIN[ \t]*\\(")
    set(classes)
    set(names)
    set(containers)
    foreach(row IN LISTS rows)
        if(NOT row MATCHES "ZEB_PLUGIN[ \t]*\\([ \t]*([A-Za-z0-9_]+)[ \t]*,[ \t]*([A-Za-z0-9_]+)[ \t]*,[ \t]*(true|false)[ \t]*\\)")
            message(FATAL_ERROR "Malformed plugin table row: ${row}")
        endif()
        list(APPEND classes ${CMAKE_MATCH_1})
        list(APPEND names ${CMAKE_MATCH_2})
        list(APPEND containers ${CMAKE_MATCH_3})
    endforeach()
    set(${out_classes} ${classes} PARENT_SCOPE)
    set(${out_names} ${names} PARENT_SCOPE)
    set(${out_containers} ${containers} PARENT_SCOPE)
endfunction()

function(zeb_generate_plugins table out_header)
    zeb_read_plugin_table("${table}" classes names containers)
    set(includes "")
    set(body "")
    list(LENGTH classes count)
    set(i 0)
    while(i LESS count)
        list(GET classes ${i} cls)
        list(GET names ${i} name)
        list(GET containers ${i} container)
        math(EXPR i "${i} + 1")
        string(TOLOWER "${cls}" lower)
        string(APPEND includes "#include \"${lower}.h\"\n")
        string(APPEND body
"\nclass ${cls}Plugin : public QObject, public ControlPlugin<${cls}>
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)
public:
    explicit ${cls}Plugin(QObject *parent = nullptr)
        : QObject(parent), ControlPlugin<${cls}>(\"${name}\", ${container}) {}
};\n")
    endwhile()
    file(CONFIGURE OUTPUT "${out_header}" CONTENT
"// Generated from plugintable.h by cmake/ZebPlugins.cmake; edit the table, not this file.
#pragma once

#include \"controlplugin.h\"

${includes}${body}" @ONLY)
endfunction()

# A Qt Designer form that holds one instance of every control in the table, for the
# test that runs it through uic and builds it against the installed library.
function(zeb_generate_plugin_form table out_ui)
    zeb_read_plugin_table("${table}" classes names containers)
    set(widgets "")
    set(customs "")
    list(LENGTH classes count)
    set(row 0)
    while(row LESS count)
        list(GET classes ${row} cls)
        list(GET names ${row} name)
        string(TOLOWER "${cls}" lower)
        string(APPEND widgets
"    <item row=\"${row}\" column=\"0\">\n     <widget class=\"${cls}\" name=\"${name}\"/>\n    </item>\n")
        string(APPEND customs
"  <customwidget>\n   <class>${cls}</class>\n   <extends>QWidget</extends>\n   <header>${lower}.h</header>\n  </customwidget>\n")
        math(EXPR row "${row} + 1")
    endwhile()
    file(CONFIGURE OUTPUT "${out_ui}" CONTENT
"<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<ui version=\"4.0\">
 <class>AllControlsForm</class>
 <widget class=\"QWidget\" name=\"AllControlsForm\">
  <layout class=\"QGridLayout\" name=\"gridLayout\">
${widgets}  </layout>
 </widget>
 <customwidgets>
${customs} </customwidgets>
 <resources/>
 <connections/>
</ui>
" @ONLY)
endfunction()
