-- What the fiscal routines read and write of the three ledgers: the VAT-book rows with their
-- invoice numbers, dates, totals, book and e-invoice kind; the tax books and their kinds; the
-- links of items with their two reporting tracks; and the unlinkings of reported payments.
-- Tables are created only when missing and columns added only when missing.

CREATE TABLE IF NOT EXISTS OpisiPoreznihKnjiga (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE OpisiPoreznihKnjiga ADD COLUMN IF NOT EXISTS Naziv citext;
CREATE TABLE IF NOT EXISTS PorezneKnjige (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PorezneKnjige
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS OpisPorezneKnjigeID uuid REFERENCES OpisiPoreznihKnjiga (ID),
    ADD COLUMN IF NOT EXISTS NeUlaziUPDVObrazac kwbit,
    ADD COLUMN IF NOT EXISTS eIzvjestavanje kwbit;

-- The vouchers, items, voucher kinds and VAT-book rows of the ledgers, as the shared
-- functions' scripts (which run after this one) give them, made here when still missing.
CREATE TABLE IF NOT EXISTS OpisiDokumenataKnjizenja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE OpisiDokumenataKnjizenja ADD COLUMN IF NOT EXISTS Naziv citext;

DO $$
DECLARE
    p text;
BEGIN
    FOREACH p IN ARRAY ARRAY['Financijsko', 'Neprofitno', 'Obrtnici'] LOOP
        EXECUTE format('CREATE TABLE IF NOT EXISTS %sDokumentiKnjizenja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', p);
        EXECUTE format('ALTER TABLE %sDokumentiKnjizenja ADD COLUMN IF NOT EXISTS Naziv citext,'
                       ' ADD COLUMN IF NOT EXISTS OpisDokumentaKnjizenjaID uuid REFERENCES OpisiDokumenataKnjizenja (ID)', p);
        EXECUTE format('CREATE TABLE IF NOT EXISTS %sZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', p);
        EXECUTE format('ALTER TABLE %sZaglavlja'
                       ' ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),'
                       ' ADD COLUMN IF NOT EXISTS DokumentKnjizenjaID uuid,'
                       ' ADD COLUMN IF NOT EXISTS Datum timestamp,'
                       ' ADD COLUMN IF NOT EXISTS Broj integer,'
                       ' ADD COLUMN IF NOT EXISTS PoslovniPartnerID uuid', p);
        EXECUTE format('CREATE TABLE IF NOT EXISTS %sStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', p);
        EXECUTE format('ALTER TABLE %1$sStavke'
                       ' ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES %1$sZaglavlja (ID) ON DELETE CASCADE,'
                       ' ADD COLUMN IF NOT EXISTS Opis citext,'
                       ' ADD COLUMN IF NOT EXISTS PoslovniPartnerID uuid', p);
        EXECUTE format('CREATE TABLE IF NOT EXISTS %sIRA (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', p);
        EXECUTE format('CREATE TABLE IF NOT EXISTS %sURA (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', p);
        -- The general ledger's book rows name their item without a reference.
        IF p = 'Financijsko' THEN
            EXECUTE 'ALTER TABLE FinancijskoIRA ADD COLUMN IF NOT EXISTS StavkaID uuid';
            EXECUTE 'ALTER TABLE FinancijskoURA ADD COLUMN IF NOT EXISTS StavkaID uuid';
        ELSE
            EXECUTE format('ALTER TABLE %1$sIRA ADD COLUMN IF NOT EXISTS StavkaID uuid'
                           ' REFERENCES %1$sStavke (ID) ON DELETE CASCADE', p);
            EXECUTE format('ALTER TABLE %1$sURA ADD COLUMN IF NOT EXISTS StavkaID uuid'
                           ' REFERENCES %1$sStavke (ID) ON DELETE CASCADE', p);
        END IF;

        EXECUTE format('ALTER TABLE %sIRA'
                       ' ADD COLUMN IF NOT EXISTS KnjigaID uuid,'
                       ' ADD COLUMN IF NOT EXISTS BrojIzlaznogRacuna citext,'
                       ' ADD COLUMN IF NOT EXISTS DatumDokumenta timestamp,'
                       ' ADD COLUMN IF NOT EXISTS eVrstaDokumenta citext,'
                       ' ADD COLUMN IF NOT EXISTS UkupanIznos numeric(19, 4)', p);
        EXECUTE format('ALTER TABLE %sURA'
                       ' ADD COLUMN IF NOT EXISTS KnjigaID uuid,'
                       ' ADD COLUMN IF NOT EXISTS BrojUlaznogRacuna citext,'
                       ' ADD COLUMN IF NOT EXISTS DatumDokumenta timestamp,'
                       ' ADD COLUMN IF NOT EXISTS UkupniIznos numeric(19, 4)', p);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$sIRA_Stavka ON %1$sIRA (StavkaID)', p);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$sURA_Stavka ON %1$sURA (StavkaID)', p);

        -- One closing of item 1 by item 2, with the e-reporting of its payment.
        EXECUTE format('CREATE TABLE IF NOT EXISTS %sVeze (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', p);
        EXECUTE format('ALTER TABLE %sVeze'
                       ' ADD COLUMN IF NOT EXISTS Stavka1ID uuid,'
                       ' ADD COLUMN IF NOT EXISTS Stavka2ID uuid,'
                       ' ADD COLUMN IF NOT EXISTS Iznos1 numeric(19, 4),'
                       ' ADD COLUMN IF NOT EXISTS Iznos2 numeric(19, 4),'
                       ' ADD COLUMN IF NOT EXISTS Iks kwbit,'
                       ' ADD COLUMN IF NOT EXISTS PosrednikID uuid,'
                       ' ADD COLUMN IF NOT EXISTS PrijavaID citext,'
                       ' ADD COLUMN IF NOT EXISTS DatumPrijave timestamp,'
                       ' ADD COLUMN IF NOT EXISTS StatusPrijave citext,'
                       ' ADD COLUMN IF NOT EXISTS PrijavaIDIks citext,'
                       ' ADD COLUMN IF NOT EXISTS DatumPrijaveIks timestamp,'
                       ' ADD COLUMN IF NOT EXISTS StatusPrijaveIks citext', p);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$sVeze_Stavka1 ON %1$sVeze (Stavka1ID)', p);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$sVeze_Stavka2 ON %1$sVeze (Stavka2ID)', p);

        -- A reported payment whose link was removed; its reversal is reported with the Novi
        -- columns.
        EXECUTE format('CREATE TABLE IF NOT EXISTS %sOdveze (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', p);
        EXECUTE format('ALTER TABLE %sOdveze'
                       ' ADD COLUMN IF NOT EXISTS BrojDokumenta citext,'
                       ' ADD COLUMN IF NOT EXISTS DatumIzdavanja timestamp,'
                       ' ADD COLUMN IF NOT EXISTS OibIzdavatelja citext,'
                       ' ADD COLUMN IF NOT EXISTS OibPrimatelja citext,'
                       ' ADD COLUMN IF NOT EXISTS DatumNaplate timestamp,'
                       ' ADD COLUMN IF NOT EXISTS NaplaceniIznos numeric(19, 4),'
                       ' ADD COLUMN IF NOT EXISTS NacinPlacanja citext,'
                       ' ADD COLUMN IF NOT EXISTS NazivDokumenta1 citext,'
                       ' ADD COLUMN IF NOT EXISTS BrojDokumenta1 integer,'
                       ' ADD COLUMN IF NOT EXISTS DatumDokumenta1 timestamp,'
                       ' ADD COLUMN IF NOT EXISTS NazivDokumenta2 citext,'
                       ' ADD COLUMN IF NOT EXISTS BrojDokumenta2 integer,'
                       ' ADD COLUMN IF NOT EXISTS DatumDokumenta2 timestamp,'
                       ' ADD COLUMN IF NOT EXISTS Iznos1 numeric(19, 4),'
                       ' ADD COLUMN IF NOT EXISTS Iznos2 numeric(19, 4),'
                       ' ADD COLUMN IF NOT EXISTS Iks kwbit,'
                       ' ADD COLUMN IF NOT EXISTS PosrednikID uuid,'
                       ' ADD COLUMN IF NOT EXISTS PrijavaID citext,'
                       ' ADD COLUMN IF NOT EXISTS DatumPrijave timestamp,'
                       ' ADD COLUMN IF NOT EXISTS StatusPrijave citext,'
                       ' ADD COLUMN IF NOT EXISTS NoviPosrednikID uuid,'
                       ' ADD COLUMN IF NOT EXISTS NoviPrijavaID citext,'
                       ' ADD COLUMN IF NOT EXISTS NoviDatumPrijave timestamp,'
                       ' ADD COLUMN IF NOT EXISTS NoviStatusPrijave citext', p);
    END LOOP;
END $$;
