#pragma once
// Sources for the export and GIFT tests: the shipped assessments, and a small set of
// two variants with every answer kind.

#include "stmcourse/engine/AssessmentKind.h"
#include "tools/stmcourse-dat/DatCompile.h"
#include "tools/stmcourse-dat/DatSource.h"

#include <gtest/gtest.h>

#include <string>

namespace stmdat::testing {

struct TShipped {
    const char* File;
    stm::TAssessmentKind Kind;
    int Variants;
};

inline constexpr TShipped kShipped[] = {
    {"questions.txt", stm::TAssessmentKind::akQuestions, 8},
    {"zadachi.txt", stm::TAssessmentKind::akTasks, 2},
};

inline TAssessmentSource ShippedSource(const TShipped& shipped) {
    const std::string name = std::string(COURSE_ASSESSMENT_DIR) + "/" + shipped.File;
    auto text = ReadWholeFile(name);
    EXPECT_TRUE(text.Ok()) << text.ErrorMessage();
    auto source = ParseSource(text.Ok() ? text.Value() : "", shipped.Variants, name);
    EXPECT_TRUE(source.Ok()) << source.ErrorMessage();
    return source.Ok() ? source.Value() : TAssessmentSource{};
}

// Typed answers, two and three choices with the right one in every place, texts
// with the special characters of GIFT and of HTML.
inline TAssessmentSource MixedTasks() {
    TAssessmentSource source;
    source.Variants = 2;
    for (int i = 0; i < 20; ++i) {
        TItemSource item;
        item.Kind = std::to_string(1 + i % 3);
        item.Text = "Задача " + std::to_string(i) + ": {a} = ~b # c \\ <d> & e?";
        if (item.Kind == "1") {
            item.Options = {"Ответ " + std::to_string(i), "", ""};
        } else {
            item.Options = {"один = 1", "два: {2}", item.Kind == "3" ? "три ~ #3" : ""};
            item.Correct = std::to_string(1 + (i / 3) % (item.Kind == "2" ? 2 : 3));
        }
        source.Items.push_back(item);
    }
    return source;
}

} // namespace stmdat::testing
