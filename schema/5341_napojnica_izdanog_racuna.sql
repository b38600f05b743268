-- An issued receipt's tips change only by the owner's routine of the tip entry
-- (`welmo_putevi.UpisiNapojnicuRacuna`), which checks the caller's right and the receipt, writes
-- the tips (none below zero), moves the sales document the till receipt is booked into and
-- records the change, in one transaction. The path `promjena_placanja_racuna` is marked only inside
-- the owner's routines of the payment and the tips (`welmo_putevi.OznaciPut`): a program user no
-- longer opens it himself (`OtvoriPut`), and the holds of the receipts and the closed documents
-- (trgPOSRacunIzdan, trgFakturiranjeZaglavljaZakljucanaProdaja) let none of his own writes of the
-- split or the tips through. The questions the holds no longer ask are dropped.
CREATE TABLE IF NOT EXISTS welmo_putevi.PromjeneNapojnica (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    ZaglavljeID uuid NOT NULL,
    PrijeGotovina numeric(19, 4),
    PrijeKartice numeric(19, 4),
    PrijeCek numeric(19, 4),
    PrijeOstalo numeric(19, 4),
    Gotovina numeric(19, 4),
    Kartice numeric(19, 4),
    Cek numeric(19, 4),
    Ostalo numeric(19, 4),
    DjelatnikID uuid,
    Korisnik text NOT NULL DEFAULT session_user,
    Vrijeme timestamptz NOT NULL DEFAULT clock_timestamp(),
    Transakcija xid8 NOT NULL DEFAULT pg_current_xact_id()
);
CREATE INDEX IF NOT EXISTS PromjeneNapojnica_Zaglavlje ON welmo_putevi.PromjeneNapojnica (ZaglavljeID);
REVOKE ALL ON TABLE welmo_putevi.PromjeneNapojnica FROM PUBLIC;

\i putevi/oznaciput.sql
\i putevi/upisinapojnicuracuna.sql

DROP FUNCTION IF EXISTS welmo_putevi.PomakPlacanjaOtvoren(uuid, numeric);
DROP FUNCTION IF EXISTS welmo_putevi.PlacanjeDokumentaOtvoreno(uuid);
