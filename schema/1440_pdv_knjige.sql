-- The VAT books and their rows: the books of issued and received invoices (kinds IRA, URA and
-- the craftsmen's and cash kinds) with the flags that decide which page of the entry dialogs
-- applies and which books feed the VAT return, and the columns of a book row of the three
-- ledgers: each VAT rate's base and VAT (slots named 25, 23, 22, 13, 10 and 5), the exempt,
-- EU and reverse-charge supplies, deductible and non-deductible input VAT of goods and of
-- services, and the foreign-currency amount. The three ledgers' book rows come from one
-- definition. Tables are created only when missing and columns added only when missing.

CREATE TABLE IF NOT EXISTS OpisiPoreznihKnjiga (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE OpisiPoreznihKnjiga ADD COLUMN IF NOT EXISTS Naziv citext;

CREATE TABLE IF NOT EXISTS PorezneKnjige (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PorezneKnjige
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS OpisPorezneKnjigeID uuid REFERENCES OpisiPoreznihKnjiga (ID),
    ADD COLUMN IF NOT EXISTS DonosID uuid,
    ADD COLUMN IF NOT EXISTS DonosPremaNaplacenojNaknadiID uuid,
    ADD COLUMN IF NOT EXISTS NeUlaziUPDVObrazac kwbit,
    ADD COLUMN IF NOT EXISTS KnjigaEU kwbit,
    ADD COLUMN IF NOT EXISTS KnjigaTPPO kwbit,
    ADD COLUMN IF NOT EXISTS ObrazacIRA kwbit,
    ADD COLUMN IF NOT EXISTS eIzvjestavanje kwbit,
    ADD COLUMN IF NOT EXISTS ObrazacURA kwbit,
    ADD COLUMN IF NOT EXISTS KnjigaR2 kwbit,
    ADD COLUMN IF NOT EXISTS InicijalnaEUKnjigaIRAID uuid,
    ADD COLUMN IF NOT EXISTS DokumentKnjizenjaID uuid,
    ADD COLUMN IF NOT EXISTS KontoID uuid,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp DEFAULT localtimestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext DEFAULT session_user,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp DEFAULT localtimestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext DEFAULT session_user;

-- A carry-over book, and the linked EU output book, is a book of the same table; removing it
-- leaves the books that named it without one.
DO $$
DECLARE
    c text;
BEGIN
    FOREACH c IN ARRAY ARRAY['DonosID', 'DonosPremaNaplacenojNaknadiID', 'InicijalnaEUKnjigaIRAID'] LOOP
        IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = lower('PorezneKnjige_' || c || '_fkey')) THEN
            EXECUTE format('ALTER TABLE PorezneKnjige ADD CONSTRAINT %I FOREIGN KEY (%s)'
                           ' REFERENCES PorezneKnjige (ID) ON DELETE SET NULL',
                           lower('PorezneKnjige_' || c || '_fkey'), c);
        END IF;
    END LOOP;
END $$;
CREATE INDEX IF NOT EXISTS OpisiPoreznihKnjiga_Naziv ON OpisiPoreznihKnjiga (Naziv);
CREATE INDEX IF NOT EXISTS PorezneKnjige_Opis ON PorezneKnjige (OpisPorezneKnjigeID, Naziv);

\i knjizenje/pdv_knjige_izmjena.sql
DROP TRIGGER IF EXISTS PorezneKnjige_Izmjena ON PorezneKnjige;
CREATE TRIGGER PorezneKnjige_Izmjena BEFORE UPDATE ON PorezneKnjige
    FOR EACH ROW EXECUTE FUNCTION pdv_knjige_izmjena();

DO $$
DECLARE
    p text;
    n text;
    iznosi text;
BEGIN
    FOREACH p IN ARRAY ARRAY['Financijsko', 'Neprofitno', 'Obrtnici'] LOOP
        EXECUTE format('CREATE TABLE IF NOT EXISTS %sIRA (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', p);
        EXECUTE format('CREATE TABLE IF NOT EXISTS %sURA (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', p);

        -- Issued invoices: the head of the entry and the split of the total.
        EXECUTE format('ALTER TABLE %sIRA'
                       ' ADD COLUMN IF NOT EXISTS StavkaID uuid,'
                       ' ADD COLUMN IF NOT EXISTS KnjigaID uuid,'
                       ' ADD COLUMN IF NOT EXISTS RbrKnjigeIRA integer,'
                       ' ADD COLUMN IF NOT EXISTS BrojIzlaznogRacuna citext,'
                       ' ADD COLUMN IF NOT EXISTS DatumDokumenta timestamp,'
                       ' ADD COLUMN IF NOT EXISTS DatumValute timestamp,'
                       ' ADD COLUMN IF NOT EXISTS DatumIsporuke timestamp,'
                       ' ADD COLUMN IF NOT EXISTS ValutaID uuid,'
                       ' ADD COLUMN IF NOT EXISTS IznosTecaja numeric(19, 6),'
                       ' ADD COLUMN IF NOT EXISTS eVrstaDokumentaID uuid,'
                       ' ADD COLUMN IF NOT EXISTS eVrstaDokumenta citext,'
                       ' ADD COLUMN IF NOT EXISTS InsertTime timestamp DEFAULT localtimestamp,'
                       ' ADD COLUMN IF NOT EXISTS InsertUser citext DEFAULT session_user,'
                       ' ADD COLUMN IF NOT EXISTS UpdateTime timestamp DEFAULT localtimestamp,'
                       ' ADD COLUMN IF NOT EXISTS UpdateUser citext DEFAULT session_user', p);
        iznosi := '';
        FOREACH n IN ARRAY ARRAY['UkupanIznos', 'NePodlijezeOporezivanju', 'PorezNaPotrosnju',
                                 'Osnovica25', 'Porez25', 'Osnovica23', 'Porez23', 'Osnovica22', 'Porez22',
                                 'Osnovica13', 'Porez13', 'Osnovica10', 'Porez10', 'Osnovica5', 'Porez5',
                                 'VrijednostIsporuke0', 'TuzemniPrijenosPorezneObveze', 'OslobodjenoTuzemstvo',
                                 'OslobodjenoIzvoz', 'OslobodjenoOstalo', 'IsporukaDobaraUDrugimClanicamaEU',
                                 'IsporukaDobaraUnutarEU', 'ObavljeneUslugeUnutarEU',
                                 'ObavljeneUslugeOsobamaIzvanHR', 'SastavljanjeDobaraUDrugojClaniciEU',
                                 'IsporukeNPSuEU', 'IznosUValuti', 'IznosUKunama',
                                 'Osnovica25_Usluge', 'Porez25_Usluge', 'Osnovica10_Usluge', 'Porez10_Usluge',
                                 'Osnovica5_Usluge', 'Porez5_Usluge'] LOOP
            iznosi := iznosi || CASE WHEN iznosi = '' THEN '' ELSE ', ' END
                      || format('ADD COLUMN IF NOT EXISTS %s numeric(19, 4)', n);
        END LOOP;
        EXECUTE format('ALTER TABLE %sIRA %s', p, iznosi);

        -- Received invoices: the head, and per rate the base with deductible (MSO) and
        -- non-deductible (NMSO) input VAT, for goods and for services.
        EXECUTE format('ALTER TABLE %sURA'
                       ' ADD COLUMN IF NOT EXISTS StavkaID uuid,'
                       ' ADD COLUMN IF NOT EXISTS KnjigaID uuid,'
                       ' ADD COLUMN IF NOT EXISTS RbrKnjigeURA integer,'
                       ' ADD COLUMN IF NOT EXISTS BrojUlaznogRacuna citext,'
                       ' ADD COLUMN IF NOT EXISTS DatumDokumenta timestamp,'
                       ' ADD COLUMN IF NOT EXISTS DatumValute timestamp,'
                       ' ADD COLUMN IF NOT EXISTS DatumIsporuke timestamp,'
                       ' ADD COLUMN IF NOT EXISTS ValutaID uuid,'
                       ' ADD COLUMN IF NOT EXISTS IznosTecaja numeric(19, 6),'
                       ' ADD COLUMN IF NOT EXISTS eVrstaDokumentaID uuid,'
                       ' ADD COLUMN IF NOT EXISTS eVrstaDokumenta citext,'
                       ' ADD COLUMN IF NOT EXISTS InsertTime timestamp DEFAULT localtimestamp,'
                       ' ADD COLUMN IF NOT EXISTS InsertUser citext DEFAULT session_user,'
                       ' ADD COLUMN IF NOT EXISTS UpdateTime timestamp DEFAULT localtimestamp,'
                       ' ADD COLUMN IF NOT EXISTS UpdateUser citext DEFAULT session_user', p);
        iznosi := 'ADD COLUMN IF NOT EXISTS UkupniIznos numeric(19, 4),'
                  ' ADD COLUMN IF NOT EXISTS Neoporezivo numeric(19, 4),'
                  ' ADD COLUMN IF NOT EXISTS Osnovica0 numeric(19, 4),'
                  ' ADD COLUMN IF NOT EXISTS IznosUValuti numeric(19, 4),'
                  ' ADD COLUMN IF NOT EXISTS IznosUKunama numeric(19, 4)';
        FOREACH n IN ARRAY ARRAY['25', '23', '22', '13', '10', '5'] LOOP
            iznosi := iznosi || format(', ADD COLUMN IF NOT EXISTS Osnovica%1$s numeric(19, 4),'
                                       ' ADD COLUMN IF NOT EXISTS Pretporez%1$sMSO numeric(19, 4),'
                                       ' ADD COLUMN IF NOT EXISTS Pretporez%1$sNMSO numeric(19, 4)', n);
        END LOOP;
        FOREACH n IN ARRAY ARRAY['25', '10', '5'] LOOP
            iznosi := iznosi || format(', ADD COLUMN IF NOT EXISTS Osnovica%1$s_Usluge numeric(19, 4),'
                                       ' ADD COLUMN IF NOT EXISTS Pretporez%1$sMSO_Usluge numeric(19, 4),'
                                       ' ADD COLUMN IF NOT EXISTS Pretporez%1$sNMSO_Usluge numeric(19, 4)', n);
        END LOOP;
        EXECUTE format('ALTER TABLE %sURA %s', p, iznosi);

        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$sIRA_Stavka ON %1$sIRA (StavkaID)', p);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$sURA_Stavka ON %1$sURA (StavkaID)', p);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$sIRA_Knjiga ON %1$sIRA (KnjigaID, DatumDokumenta)', p);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$sURA_Knjiga ON %1$sURA (KnjigaID, DatumDokumenta)', p);
        EXECUTE format('DROP TRIGGER IF EXISTS %1$sIRA_Izmjena ON %1$sIRA', p);
        EXECUTE format('CREATE TRIGGER %1$sIRA_Izmjena BEFORE UPDATE ON %1$sIRA'
                       ' FOR EACH ROW EXECUTE FUNCTION pdv_knjige_izmjena()', p);
        EXECUTE format('DROP TRIGGER IF EXISTS %1$sURA_Izmjena ON %1$sURA', p);
        EXECUTE format('CREATE TRIGGER %1$sURA_Izmjena BEFORE UPDATE ON %1$sURA'
                       ' FOR EACH ROW EXECUTE FUNCTION pdv_knjige_izmjena()', p);
    END LOOP;
END $$;
