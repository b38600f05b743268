-- The key of each business unit's fiscal certificate, so that a user who may issue receipts but
-- may not read the certificate's file and password has his receipts signed by the database
-- (FiskalniPotpis) instead of leaving them without their protective code. The table is the
-- owner's alone: no program user nor group role reads or writes it (UrediPravaKorisnika leaves it
-- so); the unit's settings window stores a key through SpremiFiskalniKljuc, the signature reads it
-- through FiskalniPotpis and the public certificate through FiskalniCertifikat. Kept per unit:
-- the primes, their reduction factors (floor(10^(2L) / prime), L its decimal length), the
-- coefficient, the private exponents' windows of five bits, the modulus' length in bytes and the
-- certificate.
CREATE TABLE IF NOT EXISTS FiskalniKljucevi (
    PoslovnaJedinicaID uuid PRIMARY KEY REFERENCES FakturiranjePoslovneJedinice (ID) ON DELETE CASCADE,
    DuljinaModula integer NOT NULL,
    P numeric NOT NULL,
    Q numeric NOT NULL,
    QInv numeric NOT NULL,
    MuP numeric NOT NULL,
    MuQ numeric NOT NULL,
    OknaDP smallint[] NOT NULL,
    OknaDQ smallint[] NOT NULL,
    Certifikat bytea NOT NULL,
    Pohranjeno timestamp NOT NULL DEFAULT localtimestamp,
    Pohranio text NOT NULL DEFAULT session_user
);
REVOKE ALL ON TABLE FiskalniKljucevi FROM PUBLIC, welmo_program, welmo_tajne;
-- The administration's: the list of every table names it, with no module.
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES ('FiskalniKljucevi', '', false)
ON CONFLICT DO NOTHING;

\i fiskal/fiskalnibrojokteta.sql
\i fiskal/fiskalniokteti.sql
\i fiskal/fiskalnaokna.sql
\i fiskal/fiskalnapotencija.sql
\i fiskal/imapravoizdavanjaracuna.sql
\i fiskal/fiskalnipotpis.sql
\i fiskal/fiskalnicertifikat.sql
\i fiskal/spremifiskalnikljuc.sql
