// The pinyin initials of 5,000 characters of everyday Chinese text: as one key, and one
// character at a time as the contact list asks for each name's group letter.

#include "zhtopy.h"

#include <QString>

#include <benchmark/benchmark.h>

namespace {

constexpr int Characters = 5000;

// Repeats the passage until it is long enough, then cuts the overshoot, so the text is exactly
// Characters long and may end mid-sentence.
QString commonText()
{
    const QString passage = QStringLiteral(
        "我们今天早上七点半从家里出发坐地铁到公司上班中午和同事一起去楼下的小饭馆吃饭"
        "下午开会讨论明年的工作计划大家都觉得这个方案还需要修改晚上回家以后先给父母打电话"
        "然后看了一会儿新闻学习了两个小时的英语最后洗澡睡觉这就是普通人平常生活的一天"
        "春天来了天气变得越来越暖和公园里的花开得非常漂亮很多老人带着孩子在草地上玩");
    QString text;
    while (text.size() < Characters) {
        text += passage;
    }
    text.truncate(Characters);
    return text;
}

// One iteration converts the whole text in a single call; the text is built before timing starts.
void pinyinInitialsKey(benchmark::State &state)
{
    const QString text = commonText();
    ZhToPY *pinyin = ZhToPY::Instance();
    for (auto _ : state) {
        const QString key = pinyin->zhToJP(text);
        benchmark::DoNotOptimize(key.constData());
    }
    state.counters["characters"] = Characters;
}

void pinyinFirstLetterEach(benchmark::State &state)
{
    const QString text = commonText();
    // Split before the timed loop, so that making the 5,000 one-character strings is not counted.
    // Each QChar is a whole character here, because the passage has none that needs a surrogate
    // pair.
    QStringList characters;
    for (const QChar c : text) {
        characters << QString(c);
    }
    ZhToPY *pinyin = ZhToPY::Instance();
    for (auto _ : state) {
        for (const QString &character : characters) {
            const QString letter = pinyin->zhToZM(character);
            benchmark::DoNotOptimize(letter.constData());
        }
    }
    // Both benchmarks cover the same 5,000 characters per iteration, so their times compare
    // directly.
    state.counters["characters"] = Characters;
}

} // namespace

BENCHMARK(pinyinInitialsKey)->Unit(benchmark::kMicrosecond);
BENCHMARK(pinyinFirstLetterEach)->Unit(benchmark::kMicrosecond);
