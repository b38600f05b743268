#pragma once

#include "tools/pomocnici/Funkcije.h"
#include "tools/schemalift/UsporedbaShema.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace schemalift {

struct RezultatNadogradnje {
    bool uspjelo = false;
    QString naslovGreske; // the message box's caption of a failed run, e.g. "Greška (formiranje indexa)"
    QString greska;       // the server's text
    QString upitZaDohvat; // a foreign key that could not be made: the rows that break it
    Brojaci brojaci;
    QString sazetak;
};

// A module of the data deletion: its box, caption and the table-name prefixes it covers.
struct ModulBrisanja {
    const char* ime;
    const char* naslov;
    QStringList prefiksi;
};
const QList<ModulBrisanja>& ModuliBrisanja();

// The filter of the chosen modules' tables over a name column: "( (1=0) OR (col ILIKE
// 'Blagajna%') ... ) "; with no prefix it selects nothing. Catalogue names are folded to lower
// case, hence ILIKE.
QString FilterModula(const QStringList& prefiksi, const QString& kolona);

// The data deletion of a run: every table's rows, or those of the chosen modules' tables (whose
// references from other tables are cleared first, while the foreign keys still hold), and the
// rows of the temporary depreciation table.
struct BrisanjePodataka {
    bool brisiPodatke = false;
    bool sve = false;
    QStringList prefiksi; // of the ticked modules
    bool brisiTemp = true;
};

// Makes the database on the server (the connection is to its maintenance database) when there
// is none of that name, as the installation's set-up makes one: with its encoding and collation,
// owned by `vlasnik` (the program's administrator who owns the reference), the program's schema
// applied as the owner with the program users' rights and the secured user administration. Only
// the server's administrator (a superuser) makes it; any other login is told who can. True when
// it was made; a failure after the database was made removes it before it raises.
bool KreirajBazuAkoNePostoji(ado::TADOConnection& posluzitelj, const QString& baza, const QString& vlasnik,
                             const std::function<void(const QString&)>& zapisi);
// Removes a database the run made when the run failed (its sessions ended first).
void UkloniNapravljenuBazu(ado::TADOConnection& posluzitelj, const QString& baza,
                           const std::function<void(const QString&)>& zapisi);

// The file of the backup taken before an upgrade: the database (its "/" and "\\" as "-", no leading "."), "_"
// and the moment as the machine writes it, without ".", ":", "/" and "-", blanks as "_", ending
// in ".bak".
QString NazivKopijeZaNadogradnju(const QString& baza, const QDateTime& trenutak);

// Brings the target's schema to the reference's in one transaction of the target: the SQL
// before (when not empty), every step of NaredbeNadogradnje written to `zapisi` before it
// runs (the chosen data deleted on the way; `napredak` told of each, `pozicija` of each stage
// entered, 1 to 24), the SQL after; a step whose failure the rules report (Korak::prijavaGreske)
// is logged with its statement and the run goes on, any other failing statement rolls the whole
// run back, so the target is either upgraded or as it was. A foreign key the target's rows break is first
// offered to `ponoviRelaciju` with the server's text and the query of those rows: true (the rows repaired
// meanwhile) tries it again, false stops the run.
RezultatNadogradnje IzvrsiNadogradnjuSheme(
    ado::TADOConnection& cilj, ado::TADOConnection& referentna, const Opcije& opcije,
    const BrisanjePodataka& brisanje, const QString& sqlPrije, const QString& sqlNakon,
    const std::function<void(const QString&)>& zapisi,
    const std::function<void(const QString&)>& napredak = {}, const std::function<void(int)>& pozicija = {},
    const std::function<bool(const QString& greska, const QString& upit)>& ponoviRelaciju = {});
// Fills the empty audit column `kolona` ("UpdateTime", "UpdateServer") with `vrijednost` (an SQL
// literal) in every table of the target keyed by a primary key, each table on its own; the audit
// triggers are told (context information 0x011111) that the program writes the column. A table
// without the column is passed by, one whose update fails is left as it was and named in
// `neuspjele` with the first line of its error. Returns the tables updated.
int PopuniPraznuKolonu(ado::TADOConnection& cilj, const QString& kolona, const QString& vrijednost,
                       QStringList* neuspjele = nullptr);
// The server's name the target keeps in PostavkeServer (its first row); raises when the table
// is not there.
QString NazivServeraIzPostavki(ado::TADOConnection& cilj);

// The rows of the referencing table that a foreign key's statement ("ALTER TABLE t ADD CONSTRAINT
// k FOREIGN KEY (c) REFERENCES r(x)") finds without their referenced row; empty for another text.
QString UpitZaDohvatRelacije(const QString& sql);

// The logins of the server other than superusers, each as "n. name"; the users of the connected
// database (the logins of its users' group) as "oid. name"; and the script that makes the
// server's program logins on another server: roles and memberships, never a superuser, never a
// password.
QStringList PopisLogina(ado::TADOConnection& veza);
QStringList PopisKorisnikaBaze(ado::TADOConnection& veza);

// The login actions of page "Korisnici", each giving its message: a program login made (after
// "Već postoji takav login [x] na serveru." when there is one), dropped ("sa" refused before any
// connection, an unknown name named), and a login of the server taken back into the database's
// users. Only the database's routines change roles.
QString DodajLogin(ado::TADOConnection& veza, const QString& ime, const QString& lozinka);
QString ObrisiLogin(const std::function<std::unique_ptr<alati::Veza>()>& spoji, const QString& ime);
QString DodajKorisnikaBaze(ado::TADOConnection& veza, const QString& ime);
QString SkriptaZaTransferLogina(ado::TADOConnection& veza);

} // namespace schemalift
