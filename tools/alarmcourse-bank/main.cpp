// alarmcourse-bank: the teacher's answer key of the alarmcourse final test.

#include "tools/alarmcourse-bank/BankListing.h"

#include <iostream>

int main(int argc, char** argv) {
    const std::string program = argc > 0 ? argv[0] : "alarmcourse-bank";
    const quiz::bank::TParsedOptions parsed =
        quiz::bank::ParseBankOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.Ok()) {
        std::cerr << program << ": " << parsed.Error << "\n" << quiz::bank::BankUsage(program);
        return 2;
    }
    if (parsed.Options.Help) {
        std::cout << quiz::bank::BankUsage(program);
        return 0;
    }
    const auto bank = quiz::bank::ListBank(parsed.Options.Seed);
    std::cout << (parsed.Options.Tsv ? quiz::bank::FormatTsv(bank)
                                     : quiz::bank::FormatAnswerKey(bank, parsed.Options.Seed));
    return std::cout.good() ? 0 : 1;
}
