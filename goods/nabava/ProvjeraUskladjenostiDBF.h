#pragma once

#include <QString>
#include <array>

namespace ado {
class TADOConnection;
}

namespace goods::nabava {

// What the check compares and writes.
struct UvjetiProvjereDBF {
    QString Mapa;                        // the folder that holds ROB.DBF
    std::array<bool, 5> Prikazi{};       // views 1 to 5
    bool ObrisiRobuKojeNemaUDBF = false; // in view 1, delete the goods nothing references
};

// The goods register of the database (goods with numeric codes, the code right-aligned in five
// characters) against the older goods program's ROB.DBF: goods missing from the DBF table (and,
// when asked, deleted when nothing references them), goods missing from the database, and goods of
// one code whose name, classifier or tax differ. Writes each ticked view into the open report.
// Throws std::runtime_error when the DBF table cannot be read.
class ProvjeraUskladjenostiDBF {
public:
    explicit ProvjeraUskladjenostiDBF(ado::TADOConnection& conn) : conn_(conn) {}
    void Ispisi(const UvjetiProvjereDBF& u);
    // The number of goods the last run deleted.
    int Obrisano = 0;

private:
    ado::TADOConnection& conn_;
};

} // namespace goods::nabava
