#include "app/support/PassFile.h"

#include "app/support/FileReading.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QCoreApplication>

namespace {

struct PassFileText {
    Q_DECLARE_TR_FUNCTIONS(PassFile)
};

} // namespace

namespace passfile {

namespace {

const QString FormatName = QStringLiteral("ADFGVX-Werkbank");
const QStringList ViewNames = {QStringLiteral("input"), QStringLiteral("symbols"), QStringLiteral("five"),
                               QStringLiteral("pairs")};

QString methodWord(Method m) { return m == Method::Adfgvx ? QStringLiteral("ADFGVX") : QStringLiteral("ADFGX"); }
QString directionWord(FillDirection d) { return d == FillDirection::AtoZ ? QStringLiteral("A-Z") : QStringLiteral("Z-A"); }

std::optional<Method> methodOf(const QJsonValue &v)
{
    if (v == QJsonValue(QStringLiteral("ADFGVX")))
        return Method::Adfgvx;
    if (v == QJsonValue(QStringLiteral("ADFGX")))
        return Method::Adfgx;
    return std::nullopt;
}

std::optional<FillDirection> directionOf(const QJsonValue &v)
{
    if (v == QJsonValue(QStringLiteral("A-Z")))
        return FillDirection::AtoZ;
    if (v == QJsonValue(QStringLiteral("Z-A")))
        return FillDirection::ZtoA;
    return std::nullopt;
}

QString missing(const char *key)
{
    return PassFileText::tr("Der Eintrag „%1“ fehlt oder hat einen ungültigen Wert.").arg(QLatin1String(key));
}

QString tooLarge(qint64 bytes)
{
    return PassFileText::tr("Die Datei ist mit %1 zu groß für einen Durchgang (höchstens %2).")
        .arg(dataSize(bytes), dataSize(MaxBytes));
}

// A JSON value written out; the file keeps its keys in this order, the format's name first.
QByteArray json(const QJsonValue &value)
{
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

} // namespace

bool isPassFile(const QString &path)
{
    return QFileInfo(path).suffix().compare(QLatin1String(Suffix), Qt::CaseInsensitive) == 0;
}

QByteArray bytesOf(const SavedPass &pass)
{
    const std::pair<const char *, QJsonValue> entries[] = {
        {"format", FormatName},
        {"version", Version},
        {"method", methodWord(pass.method)},
        {"cleaningMethod", methodWord(pass.cleaningMethod)},
        {"direction", directionWord(pass.direction)},
        {"text", pass.text},
        {"substitutionKeyword", pass.substitutionKeyword},
        {"transpositionKeyword", pass.transpositionKeyword},
        {"steps", pass.steps},
        {"afterReset", pass.afterReset},
        {"views", QJsonArray::fromStringList(pass.groupedViews)},
        {"placeholders", pass.placeholders},
    };
    const std::pair<const char *, QString> shown[] = {
        {"input", pass.shownInput},
        {"symbols", pass.shownSymbols},
        {"output", pass.shownOutput},
        {"substitutionKeyword", pass.shownSubstitutionKeyword},
        {"transpositionKeyword", pass.shownTranspositionKeyword},
    };
    QByteArray out = "{\n";
    for (const auto &[key, value] : entries)
        out += "    \"" + QByteArray(key) + "\": " + json(value) + ",\n";
    out += "    \"shown\": {\n";
    for (const auto &[key, value] : shown)
        out += "        \"" + QByteArray(key) + "\": " + json(value) + (key == shown[4].first ? "\n" : ",\n");
    out += "    }\n}\n";
    return out;
}

Read read(const QByteArray &bytes)
{
    if (bytes.size() > MaxBytes)
        return {std::nullopt, tooLarge(bytes.size())};
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return {std::nullopt, PassFileText::tr("Die Datei ist keine Werkbank-Datei (kein lesbares JSON, Stelle %1).").arg(error.offset)};
    const QJsonObject o = doc.object();
    if (o.value(QStringLiteral("format")).toString() != FormatName)
        return {std::nullopt, PassFileText::tr("Die Datei ist keine Werkbank-Datei (sie stammt von einem anderen Programm).")};
    const QJsonValue version = o.value(QStringLiteral("version"));
    if (!version.isDouble() || version.toDouble() < 1 || version.toDouble() != double(version.toInt()))
        return {std::nullopt, missing("version")};
    if (version.toInt() > Version)
        return {std::nullopt, PassFileText::tr("Die Datei hat das Format %1, diese Werkbank kennt nur bis %2. Bitte eine neuere "
                                             "Werkbank verwenden.")
                                  .arg(version.toInt())
                                  .arg(Version)};
    SavedPass pass;
    const auto method = methodOf(o.value(QStringLiteral("method")));
    const auto cleaning = methodOf(o.value(QStringLiteral("cleaningMethod")));
    const auto direction = directionOf(o.value(QStringLiteral("direction")));
    if (!method)
        return {std::nullopt, missing("method")};
    if (!cleaning)
        return {std::nullopt, missing("cleaningMethod")};
    if (!direction)
        return {std::nullopt, missing("direction")};
    pass.method = *method;
    pass.cleaningMethod = *cleaning;
    pass.direction = *direction;
    const struct {
        const char *key;
        QString *field;
    } texts[] = {{"text", &pass.text},
                 {"substitutionKeyword", &pass.substitutionKeyword},
                 {"transpositionKeyword", &pass.transpositionKeyword},
                 {"placeholders", &pass.placeholders}};
    for (const auto &t : texts) {
        const QJsonValue v = o.value(QLatin1String(t.key));
        if (!v.isString())
            return {std::nullopt, missing(t.key)};
        *t.field = v.toString();
    }
    // One per column of the board's head; those a keyword replaced stand there too.
    if (!pass.placeholders.isEmpty() && pass.placeholders.size() != 25)
        return {std::nullopt, missing("placeholders")};
    const QJsonValue steps = o.value(QStringLiteral("steps"));
    if (!steps.isDouble() || steps.toDouble() != double(steps.toInt()) || steps.toInt() < 0 || steps.toInt() > 7)
        return {std::nullopt, missing("steps")};
    pass.steps = steps.toInt();
    const QJsonValue reset = o.value(QStringLiteral("afterReset"));
    if (!reset.isBool())
        return {std::nullopt, missing("afterReset")};
    pass.afterReset = reset.toBool();
    const QJsonValue views = o.value(QStringLiteral("views"));
    if (!views.isArray())
        return {std::nullopt, missing("views")};
    for (const QJsonValue v : views.toArray()) {
        if (!ViewNames.contains(v.toString()) || pass.groupedViews.contains(v.toString()))
            return {std::nullopt, missing("views")};
        pass.groupedViews << v.toString();
    }
    const QJsonObject shown = o.value(QStringLiteral("shown")).toObject();
    const struct {
        const char *key;
        QString *field;
    } shownTexts[] = {{"input", &pass.shownInput},
                      {"symbols", &pass.shownSymbols},
                      {"output", &pass.shownOutput},
                      {"substitutionKeyword", &pass.shownSubstitutionKeyword},
                      {"transpositionKeyword", &pass.shownTranspositionKeyword}};
    if (!o.value(QStringLiteral("shown")).isObject())
        return {std::nullopt, missing("shown")};
    for (const auto &t : shownTexts) {
        const QJsonValue v = shown.value(QLatin1String(t.key));
        if (!v.isString())
            return {std::nullopt, missing(t.key)};
        *t.field = v.toString();
    }
    return {pass, {}};
}

} // namespace passfile
