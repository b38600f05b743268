-- Year-end work of the general ledger: the record of the closings of classes 7 and 4 (one per
-- entity, class and year while its voucher exists, so that a class is not closed twice for the
-- same year), and the amount columns of the VAT-book rows that the year-end transfer copies into
-- the carry-forward books. Every object is added only when missing.

CREATE TABLE IF NOT EXISTS FinancijskoZatvaranjaKlasa (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FinancijskoZatvaranjaKlasa
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),
    ADD COLUMN IF NOT EXISTS Klasa integer,
    ADD COLUMN IF NOT EXISTS Godina integer,
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES FinancijskoZaglavlja (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS OdDatuma timestamp,
    ADD COLUMN IF NOT EXISTS DoDatuma timestamp;
CREATE UNIQUE INDEX IF NOT EXISTS FinancijskoZatvaranjaKlasa_Godina
    ON FinancijskoZatvaranjaKlasa (RadnaOrganizacijaID, Klasa, Godina);
CREATE INDEX IF NOT EXISTS FinancijskoZatvaranjaKlasa_Zaglavlje ON FinancijskoZatvaranjaKlasa (ZaglavljeID);
SELECT ledger_dodaj_reviziju('FinancijskoZatvaranjaKlasa');

-- The amounts of a book row that the transfer scales to the open part of its item.
DO $$
DECLARE
    c text;
BEGIN
    FOREACH c IN ARRAY ARRAY['Neoporezivo', 'Osnovica0', 'Osnovica5', 'Osnovica10', 'Osnovica13', 'Osnovica22',
                             'Osnovica23', 'Osnovica25', 'Osnovica5_Usluge', 'Osnovica10_Usluge',
                             'Osnovica25_Usluge', 'UkupniIznos', 'Pretporez5MSO', 'Pretporez5NMSO',
                             'Pretporez10MSO', 'Pretporez10NMSO', 'Pretporez13MSO', 'Pretporez13NMSO',
                             'Pretporez22MSO', 'Pretporez22NMSO', 'Pretporez23MSO', 'Pretporez23NMSO',
                             'Pretporez25MSO', 'Pretporez25NMSO', 'Pretporez5MSO_Usluge',
                             'Pretporez5NMSO_Usluge', 'Pretporez10MSO_Usluge', 'Pretporez10NMSO_Usluge',
                             'Pretporez25MSO_Usluge', 'Pretporez25NMSO_Usluge'] LOOP
        EXECUTE format('ALTER TABLE FinancijskoURA ADD COLUMN IF NOT EXISTS %s numeric(19, 4)', c);
    END LOOP;
    FOREACH c IN ARRAY ARRAY['UkupanIznos', 'NePodlijezeOporezivanju', 'OslobodjenoIzvoz', 'OslobodjenoTuzemstvo',
                             'OslobodjenoOstalo', 'VrijednostIsporuke0', 'TuzemniPrijenosPorezneObveze',
                             'IsporukaDobaraUDrugimClanicamaEU', 'IsporukaDobaraUnutarEU',
                             'ObavljeneUslugeUnutarEU', 'ObavljeneUslugeOsobamaIzvanHR',
                             'SastavljanjeDobaraUDrugojClaniciEU', 'IsporukeNPSuEU', 'Osnovica5', 'Porez5',
                             'Osnovica10', 'Porez10', 'Osnovica13', 'Porez13', 'Osnovica22', 'Porez22',
                             'Osnovica23', 'Porez23', 'Osnovica25', 'Porez25', 'Osnovica5_Usluge',
                             'Porez5_Usluge', 'Osnovica25_Usluge', 'Porez25_Usluge', 'Osnovica10_Usluge',
                             'Porez10_Usluge'] LOOP
        EXECUTE format('ALTER TABLE FinancijskoIRA ADD COLUMN IF NOT EXISTS %s numeric(19, 4)', c);
    END LOOP;
    FOREACH c IN ARRAY ARRAY['BrojUlaznogRacuna', 'DatumDokumenta', 'DatumIsporuke', 'DatumValute'] LOOP
        EXECUTE format('ALTER TABLE FinancijskoURA ADD COLUMN IF NOT EXISTS %s %s', c,
                       CASE WHEN c LIKE 'Datum%' THEN 'timestamp' ELSE 'citext' END);
    END LOOP;
END $$;

-- What the transfer reads: the items of an entity's year by account, and the opening vouchers.
CREATE INDEX IF NOT EXISTS FinancijskoStavke_Zaglavlje ON FinancijskoStavke (ZaglavljeID);
