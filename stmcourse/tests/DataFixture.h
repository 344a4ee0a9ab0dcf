#pragma once
// Writes a small data file of control questions or tasks into a folder, slot by slot,
// in the layout the program reads.

#include "common/cp1251/Cp1251.h"
#include "stmcourse/engine/AssessmentLayout.h"

#include <QDir>
#include <QFile>

#include <string>
#include <string_view>

class TDataFixture {
public:
    explicit TDataFixture(int variants)
        : Variants(variants), Bytes(stm::RecordSize(variants), '\0') {}

    void Slot(std::size_t offset, std::string_view utf8) {
        const std::string text = course::EncodeCp1251(utf8).Bytes;
        Bytes[offset] = static_cast<char>(text.size());
        Bytes.replace(offset + 1, text.size(), text);
    }
    TDataFixture& Item(int v, int q, std::string_view text, std::string_view kind,
                       std::string_view o1, std::string_view o2 = {}, std::string_view o3 = {},
                       std::string_view correct = {}) {
        Slot(stm::ItemTextOffset(Variants, v, q), text);
        Slot(stm::AnswerKindOffset(Variants, v, q), kind);
        Slot(stm::OptionTextOffset(Variants, v, q, 1), o1);
        Slot(stm::OptionTextOffset(Variants, v, q, 2), o2);
        Slot(stm::OptionTextOffset(Variants, v, q, 3), o3);
        Slot(stm::CorrectOptionOffset(Variants, v, q), correct);
        return *this;
    }
    bool Write(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) &&
               file.write(Bytes.data(), static_cast<qint64>(Bytes.size())) ==
                   static_cast<qint64>(Bytes.size());
    }

private:
    int Variants;
    std::string Bytes;
};
