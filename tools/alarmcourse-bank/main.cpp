// alarmcourse-bank: the teacher's answer key of the alarmcourse final test, and the
// bank for import into a learning system.

#include "common/files/StandardStreams.h"
#include "tools/alarmcourse-bank/BankExport.h"
#include "tools/alarmcourse-bank/BankListing.h"

#include <iostream>

int main(int argc, char** argv) {
    course::files::UseStandardStreamsAsBytes();
    const std::string program = argc > 0 ? argv[0] : "alarmcourse-bank";
    const auto parsed =
        quiz::bank::ParseBankOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed) {
        std::cerr << program << ": " << parsed.ErrorMessage() << "\n"
                  << quiz::bank::BankUsage(program);
        return 2;
    }
    const quiz::bank::TBankOptions& options = parsed.Value();
    if (options.Help) {
        std::cout << quiz::bank::BankUsage(program);
        return 0;
    }
    if (options.MoodleXml || options.Gift) {
        const quizexport::TExportQuiz quiz = quiz::bank::BankQuiz();
        const quizexport::TExportText text =
            options.MoodleXml ? quizexport::FormatMoodleXml(quiz) : quizexport::FormatGift(quiz);
        for (const std::string& note : quiz::bank::DescribeNotes(text.Notes)) {
            std::cerr << program << ": " << note << "\n";
        }
        std::cout << text.Text;
        return std::cout.flush() ? 0 : 1;
    }
    const auto bank = quiz::bank::ListBank(options.Seed);
    std::cout << (options.Tsv ? quiz::bank::FormatTsv(bank)
                              : quiz::bank::FormatAnswerKey(bank, options.Seed));
    return std::cout.good() ? 0 : 1;
}
