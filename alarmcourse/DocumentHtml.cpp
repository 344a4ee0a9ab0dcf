#include "alarmcourse/DocumentHtml.h"

#include <QRegularExpression>

namespace {

// The HTML5 elements of the documents that the rich text does not know.
const QString kSectionElements =
    QStringLiteral("nav|main|header|footer|section|article|aside|figure|figcaption");

} // namespace

QString TextBrowserHtml(const QString& html) {
    static const QRegularExpression opening(
        QStringLiteral("<(%1)(\\s[^>]*)?>").arg(kSectionElements),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression closing(QStringLiteral("</(%1)\\s*>").arg(kSectionElements),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression classAttribute(QStringLiteral("\\bclass\\s*=\\s*\"([^\"]*)\""));
    static const QRegularExpression adjacentLinks(QStringLiteral("([^>\\s])</(a|span)>\\s*<a\\b"));
    // The rich text reads a linked style sheet only when its type is given.
    static const QRegularExpression styleLink(
        QStringLiteral("<link(?![^>]*\\btype\\s*=)(?=[^>]*\\brel\\s*=\\s*\"stylesheet\")"),
        QRegularExpression::CaseInsensitiveOption);

    QString result;
    result.reserve(html.size() + 256);
    qsizetype done = 0;
    for (auto it = opening.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        result += QStringView(html).mid(done, match.capturedStart() - done);
        const QString element = match.captured(1).toLower();
        QString attributes = match.captured(2);
        if (const auto cls = classAttribute.match(attributes); cls.hasMatch()) {
            attributes.replace(cls.capturedStart(), cls.capturedLength(),
                               QStringLiteral("class=\"%1 %2\"").arg(element, cls.captured(1)));
        } else {
            attributes += QStringLiteral(" class=\"%1\"").arg(element);
        }
        result += QStringLiteral("<div") + attributes + u'>';
        done = match.capturedEnd();
    }
    result += QStringView(html).mid(done);
    result.replace(closing, QStringLiteral("</div>"));
    // Inline elements have no margins here: a link after a link or a label gets a
    // gap of spaces.
    result.replace(adjacentLinks, QStringLiteral("\\1</\\2>&nbsp;&nbsp; <a"));
    result.replace(styleLink, QStringLiteral("<link type=\"text/css\""));
    return result;
}

QString TextBrowserStyleSheet(const QString& css) {
    // Only the selectors change: "nav.docnav a" becomes "div.nav.docnav a".
    static const QRegularExpression rule(QStringLiteral("([^{}]*)(\\{[^}]*\\})"));
    static const QRegularExpression element(
        QStringLiteral("(^|[\\s,>+~(])(%1)(?![\\w-])").arg(kSectionElements));
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"),
                                            QRegularExpression::DotMatchesEverythingOption);
    QString plain = css;
    plain.remove(comment);
    QString result;
    for (auto it = rule.globalMatch(plain); it.hasNext();) {
        const auto match = it.next();
        QString selectors = match.captured(1);
        selectors.replace(element, QStringLiteral("\\1div.\\2"));
        result += selectors + match.captured(2);
    }
    // What the rich text lays out otherwise: the reading column is the view's own
    // (centred by its margins), so the page is one white sheet; blocks framed on
    // the left get their colour alone; the rich text's proportional line height
    // counts from the whole line, a browser's from the font size, and a line that
    // holds a picture keeps the picture's height.
    result += QStringLiteral("\nhtml, body { background-color: #ffffff; }\nbody, div, p, li, td, "
                             "th, h1, h2 { line-height: 1.3; }"
                             "\ndiv.figure { line-height: 100%; }"
                             "\ndiv.main { margin: 0; padding: 0; }"
                             "\ndiv.nav { padding: 6px 12px; }"
                             "\ndiv.figure, div.figcaption { text-align: center; }"
                             "\ndiv.footer { margin-top: 16px; }\n");
    return result;
}

QString MissingDocumentHtml(const QString& path, const QString& reason) {
    return QStringLiteral("<html><head><title>Документ не найден</title></head><body>"
                          "<h1 style=\"color:#1f4e79;\">Документ не найден</h1>"
                          "<p>Не удаётся открыть документ лабораторной работы</p>"
                          "<p style=\"margin-left:24px;\"><b>%1</b></p>"
                          "<p>Причина: %2.</p>"
                          "<p>Документы лежат в папках «Теория» и «Примеры» рядом с программой. "
                          "Сообщите преподавателю: без этого документа раздел прочитать нельзя. "
                          "Остальные разделы лабораторной работы открываются из меню.</p>"
                          "</body></html>")
        .arg(path.toHtmlEscaped(), reason.toHtmlEscaped());
}
