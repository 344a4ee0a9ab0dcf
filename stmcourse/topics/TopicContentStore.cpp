#include "stmcourse/topics/TopicContentStore.h"

#include <QFile>
#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>

namespace {

std::optional<QByteArray> ReadResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

TTopicContentResult LoadStructure(int topic) {
    const QString name = QStringLiteral("t%1.topic").arg(topic);
    std::optional<QByteArray> structure = ReadResource(QStringLiteral(":/topics/") + name);
    if (!structure) {
        return {std::nullopt, name.toStdString() + ": not in the program's resources"};
    }
    TTopicContentResult result = ParseTopicStructure(
        std::string_view(structure->constData(), structure->size()), name.toStdString());
    if (result.Content && result.Content->Number != topic) {
        return {std::nullopt,
                name.toStdString() + ": describes topic " + std::to_string(result.Content->Number)};
    }
    return result;
}

std::string ApplyTexts(TTopicContent& content) {
    const QString name = QStringLiteral("texts/t%1.txt").arg(content.Number);
    std::optional<QByteArray> texts = ReadResource(QStringLiteral(":/topics/") + name);
    if (!texts) {
        return {};
    }
    return ApplyTopicTexts(content, std::string_view(texts->constData(), texts->size()),
                           name.toStdString());
}

} // namespace

TTopicContentResult LoadTopicContent(int topic) {
    TTopicContentResult result = LoadStructure(topic);
    if (result.Content) {
        if (std::string error = ApplyTexts(*result.Content); !error.empty()) {
            return {std::nullopt, error};
        }
    }
    return result;
}

const TTopicContent& TopicContent(int topic) {
    static std::array<std::unique_ptr<TTopicContent>, kTopicCount> loaded;
    Q_ASSERT(topic >= 1 && topic <= kTopicCount);
    std::unique_ptr<TTopicContent>& slot = loaded[static_cast<std::size_t>(topic - 1)];
    if (!slot) {
        TTopicContentResult result = LoadStructure(topic);
        if (!result.Content) {
            qFatal("%s", result.Error.c_str());
        }
        if (std::string error = ApplyTexts(*result.Content); !error.empty()) {
            qWarning("%s", error.c_str());
        }
        slot = std::make_unique<TTopicContent>(std::move(*result.Content));
    }
    return *slot;
}
