#pragma once

// The board of the accommodation planner: rooms down, days (or half days) across, and a bar per
// stay that can be dragged to another room or time and stretched at its right end. Cells are
// chosen in one or more separate ranges (Ctrl adds a range). The board only draws and reports:
// what a move, a stretch or a menu does is the planner form's.

#include <QAbstractScrollArea>
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QPixmap>
#include <QString>
#include <QVector>

namespace reception {

class TPlannerSmjestaj : public QAbstractScrollArea {
    Q_OBJECT
public:
    struct Soba {
        QString naziv;
        QPixmap slika; // the status or occupancy picture of the header
    };
    struct Stavka {
        QString hint, naslov, opis;
        QColor boja;
        QDate od, do_;
        int pozicija = 0;
    };
    // A range of chosen cells in one row.
    struct Raspon {
        int red = 0, prva = 0, zadnja = 0;
    };

    explicit TPlannerSmjestaj(QWidget* parent = nullptr);

    // The days shown from the first, by day or by half day.
    void PostaviRazdoblje(const QDate& pocetak, int dana, bool poPolaDana);
    QDate Pocetak() const { return pocetak_; }
    int Dana() const { return dana_; }
    bool PoPolaDana() const { return poPolaDana_; }

    // Header caption 0 is "Stanje / Soba"; room k is caption k + 1.
    void PostaviSobe(const QVector<Soba>& sobe);
    const QVector<Soba>& Sobe() const { return sobe_; }
    void PostaviSlikuSobe(int red, const QPixmap& slika);
    QString NaslovZaglavlja(int sekcija) const;

    void PostaviStavke(const QVector<Stavka>& stavke);
    const QVector<Stavka>& Stavke() const { return stavke_; }
    // Puts an item back where it was (a refused move).
    void VratiStavku(int indeks, const Stavka& prije);
    void PostaviBojuStavke(int indeks, const QColor& boja);
    void Isprazni();

    int BrojCelija() const { return poPolaDana_ ? dana_ * 2 : dana_; }
    // The moment a cell starts at (a half day's second cell at noon).
    QDateTime VrijemeCelije(int celija) const;
    const QVector<Raspon>& Odabir() const { return odabir_; }
    void PostaviOdabir(const QVector<Raspon>& odabir);

    // The items whose title or text holds the text (case ignored), in the order added.
    QVector<int> Pretrazi(const QString& tekst) const;
    // Chooses an item's cells and the item itself and scrolls to them.
    void OdaberiStavku(int indeks);
    int OdabranaStavka() const { return odabrana_; }

    // Geometry, for the form and its tests.
    int SirinaZaglavlja() const { return 160; }
    int VisinaRavnala() const { return 40; }
    int VisinaReda() const { return 35; }
    int SirinaCelije() const { return poPolaDana_ ? 40 : 45; }
    // Where an item stands on the viewport; an empty rectangle when it is not in the window.
    QRect PravokutnikStavke(int indeks) const;
    QPoint TockaCelije(int red, int celija) const;

signals:
    void stavkaPremjestena(int indeks, const reception::TPlannerSmjestaj::Stavka& prije);
    void stavkaPromijenjenaVelicina(int indeks, const reception::TPlannerSmjestaj::Stavka& prije);
    void izbornikCelija(const QPoint& globalno);
    void izbornikStavke(int indeks, const QPoint& globalno);
    void izbornikZaglavlja(int sekcija, const QPoint& globalno);
    void dvostrukiKlikStavke(int indeks);
    void klikCelija();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool viewportEvent(QEvent* e) override;

private:
    void azurirajKlizace();
    int stavkaNa(const QPoint& p) const;
    int redNa(int y) const;
    int celijaNa(int x) const;
    // Item start and end on the cell axis, in cells (noon of a day is the middle of its day).
    double pocetakStavke(const Stavka& s) const;
    double krajStavke(const Stavka& s) const;
    QDate danCelije(int celija) const;

    QDate pocetak_;
    int dana_ = 0;
    bool poPolaDana_ = false;
    QVector<Soba> sobe_;
    QVector<Stavka> stavke_;
    QVector<Raspon> odabir_;
    int odabrana_ = -1;

    enum class Vucenje { Nista, Odabir, Pomak, Velicina };
    Vucenje vucenje_ = Vucenje::Nista;
    int vucenaStavka_ = -1;
    Stavka prijeVucenja_;
    QPoint pocetakVucenja_;
    int pocetnaCelija_ = 0;
};

} // namespace reception
