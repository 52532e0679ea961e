// Prints the equality test's random cases, one `calc` command line a line
// (the options after "calc", each value a separate word, tab-separated), so
// that a script can run them through the zarvo-cli of two builds and
// compare what each prints.
#include "random_cases.h"

#include <iostream>

int main() {
    using namespace zarvo::cli;
    CaseGenerator generator(kRandomCaseSeed);
    for (int round = 0; round < kRandomCaseRounds; ++round) {
        for (const zarvo::schemes::Scheme& scheme : zarvo::schemes::SchemeCatalogue) {
            const RandomCase c = generator.next(scheme.id);
            std::cout << "calc";
            for (const auto& [name, value] : c.options) {
                std::cout << "\t--" << name << '\t' << value;
            }
            std::cout << '\n';
        }
    }
}
