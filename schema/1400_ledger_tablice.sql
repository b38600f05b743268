-- The tables of the three ledgers (general "Financijsko", non-profit "Neprofitno", craftsmen
-- "Obrtnici"), written once for all three: voucher headers, items, item links, document kinds,
-- the chart of accounts; the general ledger's statuses, R2 links, projects, templates; the
-- reference tables of the chart. The earlier scripts made parts of these tables; this one only
-- adds what is missing. Audit columns are filled by the database.

-- Reference tables of the chart and of the document kinds (rows come with the initial data).
CREATE TABLE IF NOT EXISTS VrsteKonta (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
CREATE TABLE IF NOT EXISTS TipoviKonta (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
CREATE TABLE IF NOT EXISTS OpisiKonta (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE VrsteKonta ADD COLUMN IF NOT EXISTS Oznaka citext, ADD COLUMN IF NOT EXISTS Naziv citext;
ALTER TABLE TipoviKonta ADD COLUMN IF NOT EXISTS Oznaka citext, ADD COLUMN IF NOT EXISTS Naziv citext;
ALTER TABLE OpisiKonta ADD COLUMN IF NOT EXISTS Naziv citext;
CREATE TABLE IF NOT EXISTS TipoviDokumenataKnjizenja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE TipoviDokumenataKnjizenja ADD COLUMN IF NOT EXISTS Naziv citext;

\i knjizenje/ledger_revizija.sql

\i knjizenje/ledger_dodaj_reviziju.sql

\i knjizenje/ledger_dodaj_vezu.sql

DO $$
DECLARE
    p text;
    t text;
BEGIN
    FOREACH p IN ARRAY ARRAY['Financijsko', 'Neprofitno', 'Obrtnici'] LOOP
        -- Chart of accounts (shared by every entity of the database).
        EXECUTE format('CREATE TABLE IF NOT EXISTS %sKontniPlan (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())',
                       CASE p WHEN 'Financijsko' THEN '' ELSE p END);
        t := CASE p WHEN 'Financijsko' THEN 'KontniPlan' ELSE p || 'KontniPlan' END;
        EXECUTE format('ALTER TABLE %s'
                       ' ADD COLUMN IF NOT EXISTS Konto citext,'
                       ' ADD COLUMN IF NOT EXISTS Naziv citext,'
                       ' ADD COLUMN IF NOT EXISTS KontoStari citext,'
                       ' ADD COLUMN IF NOT EXISTS VrstaKontaID uuid REFERENCES VrsteKonta (ID),'
                       ' ADD COLUMN IF NOT EXISTS TipKontaID uuid REFERENCES TipoviKonta (ID),'
                       ' ADD COLUMN IF NOT EXISTS OpisKontaID uuid REFERENCES OpisiKonta (ID),'
                       ' ADD COLUMN IF NOT EXISTS KnjigaID uuid REFERENCES PorezneKnjige (ID),'
                       ' ADD COLUMN IF NOT EXISTS PDVPozicija citext,'
                       ' ADD COLUMN IF NOT EXISTS PDVPozicija_v201307 citext,'
                       ' ADD COLUMN IF NOT EXISTS PDVPozicija_v201401 citext,'
                       ' ADD COLUMN IF NOT EXISTS AopOznakaTromjesecna citext,'
                       ' ADD COLUMN IF NOT EXISTS AopOznakaGfiPodBil citext,'
                       ' ADD COLUMN IF NOT EXISTS AopOznakaGfiPodRdg citext,'
                       ' ADD COLUMN IF NOT EXISTS AopOznakaGfiPodDop citext,'
                       ' ADD COLUMN IF NOT EXISTS KontoDugovni kwbit,'
                       ' ADD COLUMN IF NOT EXISTS KontoPotrazni kwbit,'
                       ' ADD COLUMN IF NOT EXISTS KontoSaldo kwbit,'
                       ' ADD COLUMN IF NOT EXISTS NijeOsnovniKonto kwbit,'
                       ' ADD COLUMN IF NOT EXISTS UgovoriDefDokumentFinancijskogZaduzenjaID uuid', t);
        PERFORM ledger_dodaj_reviziju(t);

        -- Document kinds of the ledger (shared by every entity).
        EXECUTE format('CREATE TABLE IF NOT EXISTS %sDokumentiKnjizenja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', p);
        EXECUTE format('ALTER TABLE %1$sDokumentiKnjizenja'
                       ' ADD COLUMN IF NOT EXISTS Naziv citext,'
                       ' ADD COLUMN IF NOT EXISTS KratkiNaziv citext,'
                       ' ADD COLUMN IF NOT EXISTS OpisDokumentaKnjizenjaID uuid,'
                       ' ADD COLUMN IF NOT EXISTS TipDokumentaKnjizenjaID uuid,'
                       ' ADD COLUMN IF NOT EXISTS PretpostavljeniKontoID uuid REFERENCES %2$s (ID),'
                       ' ADD COLUMN IF NOT EXISTS PretpostavljenoMjestoTroskaID uuid,'
                       ' ADD COLUMN IF NOT EXISTS KoristiSrednjiTecaj kwbit,'
                       ' ADD COLUMN IF NOT EXISTS NeUlaziUanalizuDevKartica kwbit,'
                       ' ADD COLUMN IF NOT EXISTS ZatvoriNaIstomDokumentu kwbit', p, t);
        PERFORM ledger_dodaj_reviziju(p || 'DokumentiKnjizenja');

        -- Voucher headers.
        EXECUTE format('CREATE TABLE IF NOT EXISTS %sZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', p);
        EXECUTE format('ALTER TABLE %1$sZaglavlja'
                       ' ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),'
                       ' ADD COLUMN IF NOT EXISTS DokumentKnjizenjaID uuid REFERENCES %1$sDokumentiKnjizenja (ID),'
                       ' ADD COLUMN IF NOT EXISTS Broj integer,'
                       ' ADD COLUMN IF NOT EXISTS Datum timestamp,'
                       ' ADD COLUMN IF NOT EXISTS Godina integer,'
                       ' ADD COLUMN IF NOT EXISTS PoslovniPartnerID uuid,'
                       ' ADD COLUMN IF NOT EXISTS MjestoTroskaID uuid,'
                       ' ADD COLUMN IF NOT EXISTS Opis citext,'
                       ' ADD COLUMN IF NOT EXISTS Dugovni numeric(19, 4) NOT NULL DEFAULT 0,'
                       ' ADD COLUMN IF NOT EXISTS Potrazni numeric(19, 4) NOT NULL DEFAULT 0,'
                       ' ADD COLUMN IF NOT EXISTS StatusID uuid,'
                       ' ADD COLUMN IF NOT EXISTS RezerviraoKorisnik citext,'
                       ' ADD COLUMN IF NOT EXISTS PreuzeoPravoVlasnistvaKorisnik citext,'
                       ' ADD COLUMN IF NOT EXISTS Napomena citext,'
                       ' ADD COLUMN IF NOT EXISTS InsertServer citext,'
                       ' ADD COLUMN IF NOT EXISTS UpdateServer citext', p);
        PERFORM ledger_dodaj_reviziju(p || 'Zaglavlja');

        -- Voucher items.
        EXECUTE format('CREATE TABLE IF NOT EXISTS %sStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', p);
        EXECUTE format('ALTER TABLE %1$sStavke'
                       ' ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES %1$sZaglavlja (ID) ON DELETE CASCADE,'
                       ' ADD COLUMN IF NOT EXISTS RedniBroj integer,'
                       ' ADD COLUMN IF NOT EXISTS KontoID uuid,'
                       ' ADD COLUMN IF NOT EXISTS ProjektID uuid,'
                       ' ADD COLUMN IF NOT EXISTS PoslovniPartnerID uuid,'
                       ' ADD COLUMN IF NOT EXISTS MjestoTroskaID uuid,'
                       ' ADD COLUMN IF NOT EXISTS VeznaOznaka citext,'
                       ' ADD COLUMN IF NOT EXISTS Opis citext,'
                       ' ADD COLUMN IF NOT EXISTS Dugovni numeric(19, 4),'
                       ' ADD COLUMN IF NOT EXISTS Potrazni numeric(19, 4),'
                       ' ADD COLUMN IF NOT EXISTS DugovniOtvoren numeric(19, 4),'
                       ' ADD COLUMN IF NOT EXISTS PotrazniOtvoren numeric(19, 4),'
                       ' ADD COLUMN IF NOT EXISTS InsertServer citext,'
                       ' ADD COLUMN IF NOT EXISTS UpdateServer citext', p);
        PERFORM ledger_dodaj_reviziju(p || 'Stavke');
        -- An account that items use cannot be deleted.
        PERFORM ledger_dodaj_vezu(p || 'Stavke', p || 'Stavke_Konto_fk',
                                  format('FOREIGN KEY (KontoID) REFERENCES %s (ID)', t));
        -- Links between two items (the matchings); written only by the matching functions.
        EXECUTE format('CREATE TABLE IF NOT EXISTS %sVeze (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', p);
        EXECUTE format('ALTER TABLE %sVeze'
                       ' ADD COLUMN IF NOT EXISTS Stavka1ID uuid,'
                       ' ADD COLUMN IF NOT EXISTS Stavka2ID uuid,'
                       ' ADD COLUMN IF NOT EXISTS Iznos1 numeric(19, 4),'
                       ' ADD COLUMN IF NOT EXISTS Iznos2 numeric(19, 4),'
                       ' ADD COLUMN IF NOT EXISTS Iks kwbit,'
                       ' ADD COLUMN IF NOT EXISTS StatusPrijave citext,'
                       ' ADD COLUMN IF NOT EXISTS PrijavaID citext,'
                       ' ADD COLUMN IF NOT EXISTS DatumPrijave timestamp,'
                       ' ADD COLUMN IF NOT EXISTS StatusPrijaveIks citext,'
                       ' ADD COLUMN IF NOT EXISTS PrijavaIDIks citext,'
                       ' ADD COLUMN IF NOT EXISTS DatumPrijaveIks timestamp,'
                       ' ADD COLUMN IF NOT EXISTS PosrednikID uuid,'
                       ' ADD COLUMN IF NOT EXISTS NoviStatusPrijave citext,'
                       ' ADD COLUMN IF NOT EXISTS NoviPrijavaID citext,'
                       ' ADD COLUMN IF NOT EXISTS NoviDatumPrijave timestamp,'
                       ' ADD COLUMN IF NOT EXISTS NoviPosrednikID uuid', p);
        PERFORM ledger_dodaj_reviziju(p || 'Veze');
        PERFORM ledger_dodaj_vezu(p || 'Veze', p || 'Veze_Stavka1_fk',
                                  format('FOREIGN KEY (Stavka1ID) REFERENCES %sStavke (ID)', p));
        PERFORM ledger_dodaj_vezu(p || 'Veze', p || 'Veze_Stavka2_fk',
                                  format('FOREIGN KEY (Stavka2ID) REFERENCES %sStavke (ID)', p));

        -- VAT-book rows of the items (their own columns come with the VAT books).
        EXECUTE format('CREATE TABLE IF NOT EXISTS %sURA (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', p);
        EXECUTE format('CREATE TABLE IF NOT EXISTS %sIRA (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', p);
        EXECUTE format('ALTER TABLE %sURA ADD COLUMN IF NOT EXISTS StavkaID uuid, ADD COLUMN IF NOT EXISTS KnjigaID uuid,'
                       ' ADD COLUMN IF NOT EXISTS RbrKnjigeURA integer', p);
        EXECUTE format('ALTER TABLE %sIRA ADD COLUMN IF NOT EXISTS StavkaID uuid, ADD COLUMN IF NOT EXISTS KnjigaID uuid,'
                       ' ADD COLUMN IF NOT EXISTS RbrKnjigeIRA integer', p);

        -- What the numbering, the journal, the cards and the reports read.
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$sZaglavlja_Broj ON %1$sZaglavlja'
                       ' (RadnaOrganizacijaID, DokumentKnjizenjaID, Godina, Broj)', p);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$sZaglavlja_Datum ON %1$sZaglavlja (RadnaOrganizacijaID, Datum)', p);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$sZaglavlja_Godina ON %1$sZaglavlja (RadnaOrganizacijaID, Godina)', p);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$s_Konto ON %1$s (Konto)', t);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$sStavke_RedniBroj ON %1$sStavke (ZaglavljeID, RedniBroj)', p);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$sStavke_Konto ON %1$sStavke (KontoID, ZaglavljeID)', p);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$sStavke_PartnerKonto ON %1$sStavke (PoslovniPartnerID, KontoID)', p);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$sStavke_MjestoTroska ON %1$sStavke (MjestoTroskaID)'
                       ' WHERE MjestoTroskaID IS NOT NULL', p);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$sStavke_Otvorene ON %1$sStavke (KontoID, PoslovniPartnerID)'
                       ' WHERE DugovniOtvoren <> 0 OR PotrazniOtvoren <> 0', p);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$sStavke_VeznaOznaka ON %1$sStavke (VeznaOznaka)'
                       ' WHERE VeznaOznaka IS NOT NULL', p);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$sVeze_Stavka1 ON %1$sVeze (Stavka1ID)', p);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$sVeze_Stavka2 ON %1$sVeze (Stavka2ID)', p);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$sURA_Stavka ON %1$sURA (StavkaID)', p);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$sIRA_Stavka ON %1$sIRA (StavkaID)', p);
    END LOOP;
END $$;

-- General ledger only: statuses, R2 links, projects, correction accounts, framework chart.
CREATE TABLE IF NOT EXISTS FinancijskoStatusi (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FinancijskoStatusi ADD COLUMN IF NOT EXISTS Oznaka citext, ADD COLUMN IF NOT EXISTS Naziv citext;
CREATE UNIQUE INDEX IF NOT EXISTS FinancijskoStatusi_Oznaka ON FinancijskoStatusi (Oznaka);
INSERT INTO FinancijskoStatusi (Oznaka, Naziv) VALUES
    ('R', 'Rezervirana temeljnica'),
    ('Z', 'Zaključena temeljnica'),
    ('S', 'Stornirana temeljnica'),
    ('A', 'Automatski generirana temeljnica'),
    ('E', 'Temeljnica iz e-računa'),
    ('K', 'Kontrolirana temeljnica')
ON CONFLICT (Oznaka) DO NOTHING;

CREATE TABLE IF NOT EXISTS FinancijskoR2Veze (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FinancijskoR2Veze
    ADD COLUMN IF NOT EXISTS Stavka1ID uuid,
    ADD COLUMN IF NOT EXISTS Stavka2ID uuid,
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid;
SELECT ledger_dodaj_reviziju('FinancijskoR2Veze');
CREATE INDEX IF NOT EXISTS FinancijskoR2Veze_Stavka1 ON FinancijskoR2Veze (Stavka1ID);
CREATE INDEX IF NOT EXISTS FinancijskoR2Veze_Stavka2 ON FinancijskoR2Veze (Stavka2ID);
CREATE INDEX IF NOT EXISTS FinancijskoR2Veze_Zaglavlje ON FinancijskoR2Veze (ZaglavljeID);

CREATE TABLE IF NOT EXISTS FinancijskoProjekti (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FinancijskoProjekti ADD COLUMN IF NOT EXISTS Oznaka citext, ADD COLUMN IF NOT EXISTS Naziv citext;
SELECT ledger_dodaj_reviziju('FinancijskoProjekti');

CREATE TABLE IF NOT EXISTS KontniPlanKontaIspravka (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE KontniPlanKontaIspravka
    ADD COLUMN IF NOT EXISTS KontoID uuid REFERENCES KontniPlan (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS KontoIspravkaID uuid REFERENCES KontniPlan (ID);
SELECT ledger_dodaj_reviziju('KontniPlanKontaIspravka');
CREATE UNIQUE INDEX IF NOT EXISTS KontniPlanKontaIspravka_Konto ON KontniPlanKontaIspravka (KontoID);

CREATE TABLE IF NOT EXISTS KontniPlanOkvirni (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE KontniPlanOkvirni ADD COLUMN IF NOT EXISTS Konto citext, ADD COLUMN IF NOT EXISTS Naziv citext;
CREATE INDEX IF NOT EXISTS KontniPlanOkvirni_Konto ON KontniPlanOkvirni (Konto);

-- The sides of a posting ("Dugovna", "Potražna").
CREATE TABLE IF NOT EXISTS Strane (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE Strane ADD COLUMN IF NOT EXISTS Naziv citext;

-- Voucher templates: a header names the document kind, the first item's account, partner and
-- side; its lines multiply the first item's amount by their factors.
CREATE TABLE IF NOT EXISTS FinancijskoPredlozakZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FinancijskoPredlozakZaglavlja
    ADD COLUMN IF NOT EXISTS DokumentKnjizenjaID uuid REFERENCES FinancijskoDokumentiKnjizenja (ID),
    ADD COLUMN IF NOT EXISTS KontoID uuid REFERENCES KontniPlan (ID),
    ADD COLUMN IF NOT EXISTS PoslovniPartnerID uuid,
    ADD COLUMN IF NOT EXISTS StranaID uuid REFERENCES Strane (ID),
    ADD COLUMN IF NOT EXISTS Datum timestamp;
SELECT ledger_dodaj_reviziju('FinancijskoPredlozakZaglavlja');
CREATE TABLE IF NOT EXISTS FinancijskoPredlozakStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FinancijskoPredlozakStavke
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES FinancijskoPredlozakZaglavlja (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS RedniBroj integer,
    ADD COLUMN IF NOT EXISTS KontoID uuid REFERENCES KontniPlan (ID),
    ADD COLUMN IF NOT EXISTS Dugovni numeric(19, 6) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS Potrazni numeric(19, 6) NOT NULL DEFAULT 0;
SELECT ledger_dodaj_reviziju('FinancijskoPredlozakStavke');
CREATE INDEX IF NOT EXISTS FinancijskoPredlozakStavke_Zaglavlje ON FinancijskoPredlozakStavke (ZaglavljeID, RedniBroj);

-- Cost (profit) centres of an entity.
CREATE TABLE IF NOT EXISTS MjestaTroska (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE MjestaTroska
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid,
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS eOznaka citext,
    ADD COLUMN IF NOT EXISTS FinancijskoDokumentiKnjizenjaID uuid REFERENCES FinancijskoDokumentiKnjizenja (ID),
    ADD COLUMN IF NOT EXISTS FinancijskoDokumentiIRAID uuid REFERENCES FinancijskoDokumentiKnjizenja (ID),
    ADD COLUMN IF NOT EXISTS FinancijskoKontoURAID uuid REFERENCES KontniPlan (ID),
    ADD COLUMN IF NOT EXISTS FinancijskoKontoIRAID uuid REFERENCES KontniPlan (ID);
SELECT ledger_dodaj_reviziju('MjestaTroska');
CREATE INDEX IF NOT EXISTS MjestaTroska_RadnaOrganizacija ON MjestaTroska (RadnaOrganizacijaID, Naziv);

-- Repayment periods of contracts and credits.
CREATE TABLE IF NOT EXISTS FinancijskoPeriodiOtplate (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FinancijskoPeriodiOtplate
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS BrojMjeseciPerioda integer;

-- The ledger settings of a database user (one row per user).
ALTER TABLE FinancijskoPostavke
    ADD COLUMN IF NOT EXISTS DefKnjigaURAID uuid,
    ADD COLUMN IF NOT EXISTS DefKnjigaIRAID uuid,
    ADD COLUMN IF NOT EXISTS DefDokumentID uuid,
    ADD COLUMN IF NOT EXISTS DefDokBankovniIzvodiID uuid,
    ADD COLUMN IF NOT EXISTS DefDokUlazniRacuniID uuid,
    ADD COLUMN IF NOT EXISTS DefDokIzlazniRacuniID uuid,
    ADD COLUMN IF NOT EXISTS DefDokBlagajnaID uuid,
    ADD COLUMN IF NOT EXISTS DefDokDnevniPrometiID uuid,
    ADD COLUMN IF NOT EXISTS DefDokTemeljniceID uuid,
    ADD COLUMN IF NOT EXISTS DefDokPocetnoStanjeID uuid,
    ADD COLUMN IF NOT EXISTS InicijalizacijaStavke kwbit,
    ADD COLUMN IF NOT EXISTS ZatvaranjeOdstupanje numeric(19, 4),
    ADD COLUMN IF NOT EXISTS ZatvaranjeNeGledajMjestoTroska kwbit,
    ADD COLUMN IF NOT EXISTS UnosProjekta kwbit,
    ADD COLUMN IF NOT EXISTS DefProjektID uuid,
    ADD COLUMN IF NOT EXISTS Predlosci kwbit,
    ADD COLUMN IF NOT EXISTS Zatvaranje4DokumentID uuid,
    ADD COLUMN IF NOT EXISTS Zatvaranje4RasporedTroskovaKlasa4KontoID uuid,
    ADD COLUMN IF NOT EXISTS Zatvaranje4TroskoviKlasa7KontoID uuid,
    ADD COLUMN IF NOT EXISTS Zatvaranje7DokumentID uuid,
    ADD COLUMN IF NOT EXISTS Zatvaranje7RazlikaPrihodaIRashodaKlasa7KontoID uuid,
    ADD COLUMN IF NOT EXISTS R2R2IznosKontoID uuid,
    ADD COLUMN IF NOT EXISTS R2R2PretporezKontoID uuid,
    ADD COLUMN IF NOT EXISTS R2R2Pretporez13KontoID uuid,
    ADD COLUMN IF NOT EXISTS R2R2Pretporez5KontoID uuid,
    ADD COLUMN IF NOT EXISTS R2IznosKontoID uuid,
    ADD COLUMN IF NOT EXISTS R2PretporezKontoID uuid,
    ADD COLUMN IF NOT EXISTS R2Pretporez13KontoID uuid,
    ADD COLUMN IF NOT EXISTS R2Pretporez5KontoID uuid,
    ADD COLUMN IF NOT EXISTS R2KnjigaURAID uuid,
    ADD COLUMN IF NOT EXISTS R2DokumentID uuid,
    ADD COLUMN IF NOT EXISTS R2R2KnjigaURAID uuid,
    ADD COLUMN IF NOT EXISTS AutomatskoKnjizenjeR2Racuna kwbit,
    ADD COLUMN IF NOT EXISTS UvozIznosKontoID uuid,
    ADD COLUMN IF NOT EXISTS UvozPretporezKontoID uuid,
    ADD COLUMN IF NOT EXISTS UvozPlacenoIznosKontoID uuid,
    ADD COLUMN IF NOT EXISTS UvozPlacenoPretporezKontoID uuid,
    ADD COLUMN IF NOT EXISTS UvozPlacenoKnjigaURAID uuid,
    ADD COLUMN IF NOT EXISTS UvozPlacenoDokumentID uuid,
    ADD COLUMN IF NOT EXISTS UvozKnjigaURAID uuid,
    ADD COLUMN IF NOT EXISTS AutomatskoKnjizenjeUvozRacuna kwbit,
    ADD COLUMN IF NOT EXISTS VlastitaPotrosnjaAPostotak numeric(19, 6),
    ADD COLUMN IF NOT EXISTS VlastitaPotrosnjaBPostotak numeric(19, 6),
    ADD COLUMN IF NOT EXISTS VlastitaPotrosnjaCPostotak numeric(19, 6),
    ADD COLUMN IF NOT EXISTS VlastitaPotrosnjaAOpis citext,
    ADD COLUMN IF NOT EXISTS VlastitaPotrosnjaBOpis citext,
    ADD COLUMN IF NOT EXISTS VlastitaPotrosnjaCOpis citext,
    ADD COLUMN IF NOT EXISTS VlastitaPotrosnjaAKnjigaIRAID uuid,
    ADD COLUMN IF NOT EXISTS VlastitaPotrosnjaBKnjigaIRAID uuid,
    ADD COLUMN IF NOT EXISTS VlastitaPotrosnjaCKnjigaIRAID uuid,
    ADD COLUMN IF NOT EXISTS VlastitaPotrosnjaADokumentID uuid,
    ADD COLUMN IF NOT EXISTS VlastitaPotrosnjaBDokumentID uuid,
    ADD COLUMN IF NOT EXISTS VlastitaPotrosnjaCDokumentID uuid,
    ADD COLUMN IF NOT EXISTS VlastitaPotrosnjaAKontoTroskovaID uuid,
    ADD COLUMN IF NOT EXISTS VlastitaPotrosnjaBKontoTroskovaID uuid,
    ADD COLUMN IF NOT EXISTS VlastitaPotrosnjaCKontoTroskovaID uuid,
    ADD COLUMN IF NOT EXISTS VlastitaPotrosnjaAKontoPDVaID uuid,
    ADD COLUMN IF NOT EXISTS VlastitaPotrosnjaBKontoPDVaID uuid,
    ADD COLUMN IF NOT EXISTS VlastitaPotrosnjaCKontoPDVaID uuid,
    ADD COLUMN IF NOT EXISTS VlastitaPotrosnjaPretpostavljeno citext,
    ADD COLUMN IF NOT EXISTS KompenzacijeDokumentID uuid,
    ADD COLUMN IF NOT EXISTS UgovoriDefPeriodOtplateID uuid,
    ADD COLUMN IF NOT EXISTS UgovoriDefPocetakOtplateDana integer,
    ADD COLUMN IF NOT EXISTS UgovoriDefPocetakOtplateMjeseci integer,
    ADD COLUMN IF NOT EXISTS UgovoriDefPocetakOtplateGodina integer,
    ADD COLUMN IF NOT EXISTS UgovoriDefPocetakOtplateOdPrvogDana kwbit,
    ADD COLUMN IF NOT EXISTS UgovoriDefBrojDanaValute integer,
    ADD COLUMN IF NOT EXISTS KreditiMinimalniIznosMjesecneRate numeric(19, 4),
    ADD COLUMN IF NOT EXISTS KreditiMaksimalniBrojRata integer,
    ADD COLUMN IF NOT EXISTS KreditiDefDokumentID uuid,
    ADD COLUMN IF NOT EXISTS KreditiDefKontoID uuid,
    ADD COLUMN IF NOT EXISTS KreditiDefPeriodOtplateID uuid,
    ADD COLUMN IF NOT EXISTS KreditiDefPocetakOtplateDana integer,
    ADD COLUMN IF NOT EXISTS KreditiDefPocetakOtplateMjeseci integer,
    ADD COLUMN IF NOT EXISTS KreditiDefPocetakOtplateGodina integer,
    ADD COLUMN IF NOT EXISTS KreditiDefPocetakOtplateOdPrvogDana kwbit,
    ADD COLUMN IF NOT EXISTS KreditiDefBrojDanaValute integer,
    ADD COLUMN IF NOT EXISTS DefOtpremnicaZaGeneriranjeRacunaID uuid;
