#include "Scripts/Core/NameList.h"

namespace {
// "Lena" stands twice and so comes up twice as often.
const char* const firstNames[] = {
    "Anna",   "Lena",    "Hannah",  "Emma",   "Mia",    "Sophie", "Marie",     "Laura",     "Julia",
    "Sarah",  "Lisa",    "Johanna", "Clara",  "Paula",  "Nele",   "Greta",     "Ida",       "Frieda",
    "Ella",   "Lina",    "Maja",    "Nina",   "Carla",  "Jana",   "Lena",      "René",      "Lukas",
    "Jonas",  "Leon",    "Finn",    "Paul",   "Felix",  "Max",    "Elias",     "Noah",      "Ben",
    "Tim",    "Jan",     "Niklas",  "Moritz", "David",  "Simon",  "Tobias",    "Philipp",   "Florian",
    "Daniel", "Michael", "Thomas",  "Stefan", "Markus", "Kai",    "Sebastian", "Alexander", "Leonie",
};
// So does "Schulz".
const char* const surnames[] = {
    "Müller",   "Schmidt", "Schneider", "Fischer", "Weber",   "Meyer",   "Wagner",   "Becker", "Schulz",
    "Hoffmann", "Koch",    "Richter",   "Klein",   "Wolf",    "Neumann", "Schwarz",  "Braun",  "Hartmann",
    "Lange",    "Werner",  "Krause",    "Lehmann", "Schmitt", "Walter",  "Keller",   "Frank",  "Berger",
    "Vogel",    "Jung",    "Roth",      "Schulz",  "Lorenz",  "Baumann", "Albrecht", "Ludwig", "Sommer",
    "Winter",   "Brandt",  "Haas",      "Kuhn",    "Engel",   "Busch",
};

// The written-out mobile numbers, then the stems that a two-digit counter completes.
const char* const wholeMobileNumbers[] = {
    "015228817386", "017604069001", "01713920001", "01713920002", "01713920003",
    "01713920004",  "01713920005",  "01713920006", "01713920007", "01713920008",
};
const QString mobileFiveDigitStem = QStringLiteral("0171 39200");
const QString mobileSixDigitStem = QStringLiteral("0176 040690");
const QString berlinStem = QStringLiteral("030 231250");
const QString frankfurtStem = QStringLiteral("069 900090");
const QString hamburgStem = QStringLiteral("040 669690");
const QString koelnStem = QStringLiteral("0221 47100");
const QString munichStem = QStringLiteral("089 999980");

template <std::size_t N> void appendAll(QStringList& list, const char* const (&entries)[N])
{
    for (const char* entry : entries)
        list << QString::fromUtf8(entry);
}
} // namespace

void NameList::MakeList()
{
    appendAll(surenameList, firstNames);
    appendAll(lastnameList, surnames);
    appendAll(NumberHandy, wholeMobileNumbers);
    for (int counter = 10; counter <= 98; ++counter) {
        const QString c = QString::number(counter);
        NumberHandy << mobileFiveDigitStem + c << mobileSixDigitStem + c;
        NumberListBerlin << berlinStem + c;
        NumberListFrankfurtM << frankfurtStem + c;
        NumberListHamburg << hamburgStem + c;
        NumberListKöln << koelnStem + c;
        NumberListMunich << munichStem + c;
    }
}
