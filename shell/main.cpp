#include "table/masstable.h"
#include "table/resourcetext.h"

#include <QApplication>
#include <cstdio>

// Reads the mass table and reports what it found; the main window comes next.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    IsobarArray isobars(MaxA);
    if (!ReadMassTable(AtomicMasses(), isobars))
        return 1;
    int rows = 0;
    for (const auto& isobar : isobars)
        rows += isobar ? isobar->NucList.Ubound() + 1 : 0;
    std::printf("Tavolin: %d rows read from the mass table\n", rows);
    return 0;
}
