// The window and the command line speak the same language for the same environment: the one
// asked for, else one near it (another country's form of the language), English when the list
// names English first or nothing near.
#include "program_text.h"
#include "stepped_date.h"

#include <QProcess>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

struct Asked
{
    const char* name;
    const char* language; // LANGUAGE, empty for none
    const char* locale;   // LC_ALL
    const char* chosen;   // empty for English
};

const Asked kAsked[] = {
    { "PortugalReadsBrazilianPortuguese", "", "pt_PT.UTF-8", "pt_BR" },
    { "TaiwanReadsSimplifiedChinese", "", "zh_TW.UTF-8", "zh_CN" },
    { "HongKongReadsSimplifiedChinese", "", "zh_HK.UTF-8", "zh_CN" },
    { "AustriaReadsGerman", "", "de_AT.UTF-8@euro", "de" },
    { "BrazilAsNamed", "", "pt_BR.UTF-8", "pt_BR" },
    { "TheListBeforeTheLocale", "fr_CA:de", "de_DE.UTF-8", "fr" },
    { "AnUnknownLanguageIsPassedOver", "eo:ru_UA", "de_DE.UTF-8", "ru" },
    { "EnglishInTheListIsEnglish", "en_GB:de", "de_DE.UTF-8", "" },
    { "NoLanguageIsEnglish", "", "C.UTF-8", "" },
};

void PrintTo(const Asked& asked, std::ostream* out)
{
    *out << asked.name;
}

// The environment of one case, for this process while it lives and for the programs it starts.
class Environment
{
public:
    explicit Environment(const Asked& asked)
        : m_language(qgetenv("LANGUAGE")), m_locale(qgetenv("LC_ALL"))
    {
        qputenv("LANGUAGE", asked.language);
        qputenv("LC_ALL", asked.locale);
    }
    ~Environment()
    {
        qputenv("LANGUAGE", m_language);
        qputenv("LC_ALL", m_locale);
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    QByteArray m_language;
    QByteArray m_locale;
};

// What the command line writes on its error output for a step past 9999.
QString CommandLineSaysOutOfRange()
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "LC_MESSAGES", "LANG", "DISPLAY", "WAYLAND_DISPLAY" })
        environment.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VELMORA_PROGRAM), { "step", "9999-12-31", "1" });
    EXPECT_TRUE(program.waitForFinished(-1));
    return QString::fromUtf8(program.readAllStandardError());
}

class LanguageChoice : public ::testing::TestWithParam<Asked>
{ };

TEST_P(LanguageChoice, WindowAndCommandLineSpeakTheLanguageNearest)
{
    const Environment environment(GetParam());
    const QString chosen = QString::fromLatin1(GetParam().chosen);
    EXPECT_EQ(ProgramLanguage(), chosen) << "the window";

    QTranslator translation;
    ASSERT_TRUE(chosen.isEmpty() || translation.load(QStringLiteral(":/i18n/velmora_") + chosen));
    const Message range = RangeMessage();
    const QString text = chosen.isEmpty() ? QString::fromLatin1(range.text)
                                          : translation.translate(kTextContext, range.text);
    const QString expected = text.arg(
        QString::fromStdString(range.values[0]), QString::fromStdString(range.values[1]));
    EXPECT_EQ(CommandLineSaysOutOfRange(), QStringLiteral("velmora: ") + expected + u'\n')
        << "the command line";
}

INSTANTIATE_TEST_SUITE_P(Environments, LanguageChoice, ::testing::ValuesIn(kAsked),
    [](const ::testing::TestParamInfo<Asked>& info) { return std::string(info.param.name); });

} // namespace
