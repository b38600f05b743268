-- What a ledger's year-end work keeps beside its vouchers: the record of its closings of classes
-- (one per entity, class and year while its voucher exists, so that a class is not closed twice
-- for the same year) and the amount columns of the VAT-book rows that the year transfer scales
-- to the open part of their items and copies into the carry-forward books. `p` is the ledger's
-- table prefix ("Financijsko", "Neprofitno"); every object is added only when missing.
CREATE OR REPLACE FUNCTION ledger_dodaj_zakljucak(p text) RETURNS void LANGUAGE plpgsql AS $fn$
DECLARE
    c text;
BEGIN
    EXECUTE format('CREATE TABLE IF NOT EXISTS %sZatvaranjaKlasa (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', p);
    EXECUTE format('ALTER TABLE %1$sZatvaranjaKlasa'
                   ' ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),'
                   ' ADD COLUMN IF NOT EXISTS Klasa integer,'
                   ' ADD COLUMN IF NOT EXISTS Godina integer,'
                   ' ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES %1$sZaglavlja (ID) ON DELETE CASCADE,'
                   ' ADD COLUMN IF NOT EXISTS OdDatuma timestamp,'
                   ' ADD COLUMN IF NOT EXISTS DoDatuma timestamp', p);
    EXECUTE format('CREATE UNIQUE INDEX IF NOT EXISTS %1$sZatvaranjaKlasa_Godina'
                   ' ON %1$sZatvaranjaKlasa (RadnaOrganizacijaID, Klasa, Godina)', p);
    EXECUTE format('CREATE INDEX IF NOT EXISTS %1$sZatvaranjaKlasa_Zaglavlje ON %1$sZatvaranjaKlasa (ZaglavljeID)', p);
    PERFORM ledger_dodaj_reviziju(p || 'ZatvaranjaKlasa');
    FOREACH c IN ARRAY ARRAY['Neoporezivo', 'Osnovica0', 'Osnovica5', 'Osnovica10', 'Osnovica13', 'Osnovica22',
                             'Osnovica23', 'Osnovica25', 'Osnovica5_Usluge', 'Osnovica10_Usluge',
                             'Osnovica25_Usluge', 'UkupniIznos', 'Pretporez5MSO', 'Pretporez5NMSO',
                             'Pretporez10MSO', 'Pretporez10NMSO', 'Pretporez13MSO', 'Pretporez13NMSO',
                             'Pretporez22MSO', 'Pretporez22NMSO', 'Pretporez23MSO', 'Pretporez23NMSO',
                             'Pretporez25MSO', 'Pretporez25NMSO', 'Pretporez5MSO_Usluge',
                             'Pretporez5NMSO_Usluge', 'Pretporez10MSO_Usluge', 'Pretporez10NMSO_Usluge',
                             'Pretporez25MSO_Usluge', 'Pretporez25NMSO_Usluge'] LOOP
        EXECUTE format('ALTER TABLE %sURA ADD COLUMN IF NOT EXISTS %s numeric(19, 4)', p, c);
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
        EXECUTE format('ALTER TABLE %sIRA ADD COLUMN IF NOT EXISTS %s numeric(19, 4)', p, c);
    END LOOP;
    FOREACH c IN ARRAY ARRAY['BrojUlaznogRacuna', 'DatumDokumenta', 'DatumIsporuke', 'DatumValute'] LOOP
        EXECUTE format('ALTER TABLE %sURA ADD COLUMN IF NOT EXISTS %s %s', p, c,
                       CASE WHEN c LIKE 'Datum%' THEN 'timestamp' ELSE 'citext' END);
    END LOOP;
END $fn$;
