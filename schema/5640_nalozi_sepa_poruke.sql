-- The message identifiers of the SEPA files of payment orders written (pain.001's MsgId): a bank
-- refuses a second file under an identifier it has had, so an identifier is taken once for the
-- database, whichever workstation wrote its file and however long ago, and kept with the file's
-- name. Written by the payroll, other-income and payment-order modules, whose users write the files.
CREATE TABLE IF NOT EXISTS NaloziSepaPoruke (
    MsgId varchar(35) PRIMARY KEY,
    Datoteka text NOT NULL,
    InsertUser text NOT NULL DEFAULT session_user,
    InsertTime timestamp NOT NULL DEFAULT localtimestamp
);
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci, SvaPisanja, PristupPise)
SELECT 'NaloziSepaPoruke', m.Modul, false, true, true
  FROM (VALUES ('Plaće'), ('Drugi dohoci'), ('Nalozi za plaćanje')) m(Modul)
ON CONFLICT DO NOTHING;
