-- An issued till receipt's payment split changes only by the change of payment method that is
-- reported to the tax administration: one routine of the owner's
-- (`welmo_putevi.PromijeniNacinPlacanjaRacuna`) changes the receipt and the sales document it is
-- booked into and records the change with what was reported, in one transaction. The path
-- `promjena_placanja_racuna` opened by hand passes the tips only (their report follows the tip
-- entry's save): the receipts' and the documents' holds (trgPOSRacunIzdan,
-- trgFakturiranjeZaglavljaZakljucanaProdaja) refuse the payment split of a program user there.
CREATE TABLE IF NOT EXISTS welmo_putevi.PromjeneNacinaPlacanja (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    ZaglavljeID uuid NOT NULL,
    PrethodniNacinPlacanja text NOT NULL CHECK (PrethodniNacinPlacanja IN ('G', 'K', 'O')),
    NoviNacinPlacanja text NOT NULL CHECK (NoviNacinPlacanja IN ('G', 'K', 'O')),
    KarticaID uuid,
    Iznos numeric(19, 4) NOT NULL,
    Korisnik text NOT NULL DEFAULT session_user,
    Vrijeme timestamptz NOT NULL DEFAULT clock_timestamp(),
    Transakcija xid8 NOT NULL DEFAULT pg_current_xact_id()
);
CREATE INDEX IF NOT EXISTS PromjeneNacinaPlacanja_Zaglavlje ON welmo_putevi.PromjeneNacinaPlacanja (ZaglavljeID);
REVOKE ALL ON TABLE welmo_putevi.PromjeneNacinaPlacanja FROM PUBLIC;

\i putevi/promijeninacinplacanjaracuna.sql
