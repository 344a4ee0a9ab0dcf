#include "stmcourse/topics/TopicContentStore.h"

#include <QFile>
#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>

namespace topics {

namespace {

std::optional<QByteArray> ReadResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

course::TResult<TTopicContent> LoadStructure(int topic) {
    const QString name = QStringLiteral("t%1.topic").arg(topic);
    std::optional<QByteArray> structure = ReadResource(QStringLiteral(":/topics/") + name);
    if (!structure) {
        return course::TError{name.toStdString() + ": not in the program's resources"};
    }
    course::TResult<TTopicContent> result = ParseTopicStructure(
        std::string_view(structure->constData(), structure->size()), name.toStdString());
    if (result && result.Value().Number != topic) {
        return course::TError{name.toStdString() + ": describes topic " +
                              std::to_string(result.Value().Number)};
    }
    return result;
}

course::TStatus ApplyTexts(TTopicContent& content) {
    const QString name = QStringLiteral("texts/t%1.txt").arg(content.Number);
    std::optional<QByteArray> texts = ReadResource(QStringLiteral(":/topics/") + name);
    if (!texts) {
        return course::TStatus::Success();
    }
    return ApplyTopicTexts(content, std::string_view(texts->constData(), texts->size()),
                           name.toStdString());
}

} // namespace

course::TResult<TTopicContent> LoadTopicContent(int topic) {
    course::TResult<TTopicContent> result = LoadStructure(topic);
    if (result) {
        if (const course::TStatus applied = ApplyTexts(result.Value()); !applied) {
            return course::TError{applied.ErrorMessage()};
        }
    }
    return result;
}

const TTopicContent& TopicContent(int topic) {
    static std::array<std::unique_ptr<TTopicContent>, kTopicCount> loaded;
    Q_ASSERT(topic >= 1 && topic <= kTopicCount);
    std::unique_ptr<TTopicContent>& slot = loaded[static_cast<std::size_t>(topic - 1)];
    if (!slot) {
        course::TResult<TTopicContent> result = LoadStructure(topic);
        if (!result) {
            qFatal("%s", result.ErrorMessage().c_str());
        }
        if (const course::TStatus applied = ApplyTexts(result.Value()); !applied) {
            qWarning("%s", applied.ErrorMessage().c_str());
        }
        slot = std::make_unique<TTopicContent>(std::move(result).Value());
    }
    return *slot;
}

} // namespace topics
