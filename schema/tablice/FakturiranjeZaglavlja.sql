-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeZaglavlja (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid,
    PoslovnaJedinicaID uuid,
    DokumentFakturiranjaID uuid,
    Datum timestamp without time zone,
    Broj integer,
    Godina integer,
    Valuta timestamp without time zone,
    PoslovniPartnerID uuid,
    IznosUkupnoPotrazuje numeric(19,4),
    DatumIzdavanja timestamp without time zone,
    FiskalniBroj integer,
    Zakljucen kwbit,
    eRacunEkstenzije citext,
    OznakaPratecegDokumenta citext,
    MjestoTroskaID uuid,
    Cekovi numeric(19,4),
    Kredit numeric(19,4),
    Ostalo numeric(19,4),
    Odgoda numeric(19,4),
    IznosNaDokument numeric(19,4),
    Uplata numeric(19,4),
    PoslovniPartnerKontaktID uuid,
    PoslovniPartner citext,
    NacinPlacanjaID uuid,
    FakturiraID uuid,
    FisZastitniKodJeBezPotpisa kwbit,
    FisDatumVrijemeSlanja timestamp without time zone,
    FisOznakaNaknadneDostave kwbit,
    NagradaGotovina numeric(19,4),
    NagradaKartice numeric(19,4),
    StatusKnjizenjaID uuid,
    FisDatumVrijemeIzdavanja timestamp without time zone,
    FisZastitniKodIzdavatelja citext,
    FisJIR citext,
    UpdateTime timestamp without time zone,
    URBroj citext,
    UlazniDokumentID uuid,
    UlazniDokumentBroj citext,
    InsertServer citext,
    InsertTime timestamp without time zone,
    Faksimil_Ispisi kwbit,
    Faksimil_DatumUkljucenja timestamp without time zone,
    Faksimil_DjelatnikID uuid,
    ElectronicID citext,
    DravikElectronicID citext,
    Gotovina numeric(19,4),
    Kartice numeric(19,4),
    KarticaID uuid,
    BrojPratecegDokumenta integer,
    FisOznakaParagonRacuna citext,
    NagradaCek numeric(19,4),
    FisNagradaDatumVrijemeIzdavanja timestamp without time zone,
    FisIznosUkupno numeric(19,4),
    NagradaOstalo numeric(19,4),
    Popust1 numeric(19,4),
    Popust2 numeric(19,4),
    Provizija numeric(19,4),
    RezerviraoKorisnik citext,
    PreuzeoPravoVlasnistvaKorisnik citext,
    PoNaloguID uuid,
    NaTemelju citext,
    DatumDopreme timestamp without time zone,
    NacinPlacanja citext,
    Opis citext,
    Napomena citext,
    FrekvencijaFakturiranjaID uuid,
    PeriodDostaveID uuid,
    NacinDopremeID uuid,
    DostavnoVrijeme timestamp without time zone,
    DostavnicaBroj citext,
    RedniBrojDostave integer,
    FakturiranjeObracunPDVaID uuid,
    VrstaPoslaID uuid,
    eStatusiID uuid,
    URUkupniIznosValutaID uuid,
    URUkupniIznosUStranojValuti numeric(19,4),
    URUkupniIznosTecaj numeric(19,6),
    URUkupniIznos numeric(19,4),
    PoslovniProcesID uuid,
    eRacunVrstaDokumentaID uuid,
    GodinaIzdavanja integer,
    InsertUser citext,
    UpdateUser citext,
    UROsnovica0 numeric(19,4),
    UROsnovica10 numeric(19,4),
    UROsnovica22 numeric(19,4),
    UROsnovica23 numeric(19,4),
    URPretporez10MSO numeric(19,4),
    URPretporez22MSO numeric(19,4),
    URPretporez23MSO numeric(19,4),
    URPretporez10NMSO numeric(19,4),
    URPretporez22NMSO numeric(19,4),
    URPretporez23NMSO numeric(19,4),
    URNeoporezivo numeric(19,4),
    eRacunSentTime timestamp without time zone,
    PredmetRadnogNalogaID uuid,
    SerijskiBroj citext,
    PredmetUGaranciji kwbit,
    NagradaDjelatnikID uuid,
    ServisPredmetRadnogNalogaID uuid,
    UlazniDokumentDatum timestamp without time zone,
    PosrednikZaSlanjeERacunaID uuid,
    NosiocTroskaID uuid,
    IzdanUTransakciji bigint,
    NarudzbenicaPredlozakID uuid,
    DostavnicaOtpremnicaNarudzbenicaID uuid,
    URDatum timestamp without time zone,
    URDatumDokumenta timestamp without time zone,
    URValuta timestamp without time zone,
    URKnjigaID uuid,
    URAmbalaza numeric(19,4),
    UROstalo numeric(19,4),
    NabavniIznos numeric(19,4),
    TTransportPosto numeric(19,6),
    TTransportCijena numeric(19,4),
    TTransportIznos numeric(19,4),
    TCarinaPosto numeric(19,6),
    TCarinaCijena numeric(19,4),
    TCarinaIznos numeric(19,4),
    TOsiguranjePosto numeric(19,6),
    TOsiguranjeCijena numeric(19,4),
    TOsiguranjeIznos numeric(19,4),
    TSpedicijaPosto numeric(19,6),
    TSpedicijaCijena numeric(19,4),
    TSpedicijaIznos numeric(19,4),
    TTrosarinaPosto numeric(19,6),
    TTrosarinaCijena numeric(19,4),
    TTrosarinaIznos numeric(19,4),
    TUslugePosto numeric(19,6),
    TUslugeCijena numeric(19,4),
    TUslugeIznos numeric(19,4),
    TInterniPosto numeric(19,6),
    TInterniCijena numeric(19,4),
    TInterniIznos numeric(19,4),
    TOstaliPosto numeric(19,6),
    TOstaliCijena numeric(19,4),
    TOstaliIznos numeric(19,4),
    TrajnaNarudzbenica kwbit,
    DostavnoVoziloID uuid,
    ProizvodnjaPonedjeljak kwbit,
    ProizvodnjaUtorak kwbit,
    ProizvodnjaSrijeda kwbit,
    ProizvodnjaCetvrtak kwbit,
    ProizvodnjaPetak kwbit,
    ProizvodnjaSubota kwbit,
    ProizvodnjaNedjelja kwbit,
    ProizvodnjaPraznik1 kwbit,
    ProizvodnjaPraznik2 kwbit,
    ProizvodnjaOstalo kwbit,
    ProizvodnjaDokumentZaduzenjaID uuid
);
ALTER TABLE FakturiranjeZaglavlja ADD CONSTRAINT fakturiranjezaglavlja_pkey PRIMARY KEY (id);
ALTER TABLE FakturiranjeZaglavlja ADD CONSTRAINT fakturiranjezaglavlja_dokumentfakturiranjaid_fkey FOREIGN KEY (dokumentfakturiranjaid) REFERENCES fakturiranjedokumenti(id);
ALTER TABLE FakturiranjeZaglavlja ADD CONSTRAINT fakturiranjezaglavlja_poslovnajedinicaid_fkey FOREIGN KEY (poslovnajedinicaid) REFERENCES fakturiranjeposlovnejedinice(id);
ALTER TABLE FakturiranjeZaglavlja ADD CONSTRAINT fakturiranjezaglavlja_predmetradnognalogaid_fkey FOREIGN KEY (predmetradnognalogaid) REFERENCES servispredmetiradnihnaloga(id);
ALTER TABLE FakturiranjeZaglavlja ADD CONSTRAINT fakturiranjezaglavlja_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
ALTER TABLE FakturiranjeZaglavlja ADD CONSTRAINT fakturiranjezaglavlja_statusknjizenjaid_fkey FOREIGN KEY (statusknjizenjaid) REFERENCES statusiknjizenja(id);
ALTER TABLE FakturiranjeZaglavlja ADD CONSTRAINT konacni_e794d266c4ba CHECK ((NOT (ARRAY[iznosukupnopotrazuje, cekovi, kredit, ostalo, odgoda, iznosnadokument, uplata, nagradagotovina, nagradakartice, gotovina, kartice, nagradacek, fisiznosukupno, nagradaostalo, popust1, popust2, provizija, urukupniiznosustranojvaluti, urukupniiznostecaj, urukupniiznos, urosnovica0, urosnovica10, urosnovica22, urosnovica23, urpretporez10mso, urpretporez22mso, urpretporez23mso, urpretporez10nmso, urpretporez22nmso, urpretporez23nmso, urneoporezivo, urambalaza, urostalo, nabavniiznos, ttransportposto, ttransportcijena, ttransportiznos, tcarinaposto, tcarinacijena, tcarinaiznos, tosiguranjeposto, tosiguranjecijena, tosiguranjeiznos, tspedicijaposto, tspedicijacijena, tspedicijaiznos, ttrosarinaposto, ttrosarinacijena, ttrosarinaiznos, tuslugeposto, tuslugecijena, tuslugeiznos, tinterniposto, tinternicijena, tinterniiznos, tostaliposto, tostalicijena, tostaliiznos] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX fakturiranjezaglavlja_broj ON public.fakturiranjezaglavlja USING btree (dokumentfakturiranjaid, radnaorganizacijaid, poslovnajedinicaid, broj);
CREATE INDEX fakturiranjezaglavlja_brojenje ON public.fakturiranjezaglavlja USING btree (radnaorganizacijaid, dokumentfakturiranjaid, poslovnajedinicaid, datum);
CREATE INDEX fakturiranjezaglavlja_dostavnicanarudzbenica ON public.fakturiranjezaglavlja USING btree (dostavnicaotpremnicanarudzbenicaid) WHERE (dostavnicaotpremnicanarudzbenicaid IS NOT NULL);
CREATE INDEX fakturiranjezaglavlja_electronicid ON public.fakturiranjezaglavlja USING btree (radnaorganizacijaid, electronicid);
CREATE INDEX fakturiranjezaglavlja_fiskalnibroj ON public.fakturiranjezaglavlja USING btree (radnaorganizacijaid, dokumentfakturiranjaid, poslovnajedinicaid, zakljucen, datumizdavanja);
CREATE UNIQUE INDEX fakturiranjezaglavlja_fiskalnibroj_jedinstven ON public.fakturiranjezaglavlja USING btree (radnaorganizacijaid, dokumentfakturiranjaid, poslovnajedinicaid, EXTRACT(year FROM datumizdavanja), COALESCE((zakljucen)::integer, 0), fiskalnibroj) WHERE ((fiskalnibroj IS NOT NULL) AND (datumizdavanja >= '2026-01-01 00:00:00'::timestamp without time zone));
CREATE UNIQUE INDEX fakturiranjezaglavlja_jedinstvenbroj ON public.fakturiranjezaglavlja USING btree (radnaorganizacijaid, dokumentfakturiranjaid, COALESCE(poslovnajedinicaid, '00000000-0000-0000-0000-000000000000'::uuid), EXTRACT(year FROM datum), broj) WHERE (broj > 0);
CREATE INDEX fakturiranjezaglavlja_mjestotroska ON public.fakturiranjezaglavlja USING btree (radnaorganizacijaid, mjestotroskaid) WHERE (mjestotroskaid IS NOT NULL);
CREATE INDEX fakturiranjezaglavlja_narudzbenicapredlozak ON public.fakturiranjezaglavlja USING btree (narudzbenicapredlozakid) WHERE (narudzbenicapredlozakid IS NOT NULL);
CREATE INDEX fakturiranjezaglavlja_otvoreni ON public.fakturiranjezaglavlja USING btree (poslovnajedinicaid, dokumentfakturiranjaid, datum);
CREATE INDEX fakturiranjezaglavlja_partner ON public.fakturiranjezaglavlja USING btree (poslovnipartnerid);
CREATE INDEX fakturiranjezaglavlja_proizvodnjadokumentzaduzenja ON public.fakturiranjezaglavlja USING btree (proizvodnjadokumentzaduzenjaid) WHERE (proizvodnjadokumentzaduzenjaid IS NOT NULL);
CREATE INDEX fakturiranjezaglavlja_ulaznibroj ON public.fakturiranjezaglavlja USING btree (dokumentfakturiranjaid, poslovnipartnerid, ulaznidokumentbroj);
CREATE TRIGGER drzanjeblagajnikaunos AFTER INSERT ON public.fakturiranjezaglavlja REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION welmo_putevi.drzinovedokumenteblagajnika();
CREATE TRIGGER fakturiranjezaglavlja_godine BEFORE INSERT OR UPDATE ON public.fakturiranjezaglavlja FOR EACH ROW EXECUTE FUNCTION fakturiranjezaglavlja_godine();
CREATE TRIGGER fakturiranjezaglavlja_izvedeni_brisanje AFTER DELETE ON public.fakturiranjezaglavlja REFERENCING OLD TABLE AS stara FOR EACH STATEMENT EXECUTE FUNCTION trgizvedenidokumentizakljucanih();
CREATE TRIGGER novidokumentblagajnikaizmjena AFTER UPDATE OF id, radnaorganizacijaid, dokumentfakturiranjaid ON public.fakturiranjezaglavlja FOR EACH ROW WHEN (((old.id IS DISTINCT FROM new.id) OR (old.radnaorganizacijaid IS DISTINCT FROM new.radnaorganizacijaid) OR (old.dokumentfakturiranjaid IS DISTINCT FROM new.dokumentfakturiranjaid))) EXECUTE FUNCTION welmo_putevi.zapisinovidokumentblagajnika();
CREATE TRIGGER novidokumentblagajnikaupis AFTER INSERT ON public.fakturiranjezaglavlja REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION welmo_putevi.zapisinovidokumentblagajnika();
CREATE TRIGGER postoji_poslovnipartnerid_izmjena AFTER UPDATE OF poslovnipartnerid ON public.fakturiranjezaglavlja FOR EACH ROW WHEN (((new.poslovnipartnerid IS NOT NULL) AND (new.poslovnipartnerid IS DISTINCT FROM old.poslovnipartnerid))) EXECUTE FUNCTION provjeripostojanjezapisa('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
CREATE TRIGGER postoji_poslovnipartnerid_upis AFTER INSERT ON public.fakturiranjezaglavlja REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION provjeripostojanjezapisaunos('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
CREATE TRIGGER trgfakturiranjedokumentizdan BEFORE DELETE ON public.fakturiranjezaglavlja FOR EACH ROW EXECUTE FUNCTION trgfakturiranjedokumentizdan();
CREATE TRIGGER trgfakturiranjedokumentizdanpromjena BEFORE UPDATE ON public.fakturiranjezaglavlja FOR EACH ROW WHEN ((((old.fiszastitnikodizdavatelja IS NOT NULL) OR (old.fisjir IS NOT NULL) OR (new.fiszastitnikodizdavatelja IS NOT NULL) OR (new.fisjir IS NOT NULL) OR (new.izdanutransakciji IS DISTINCT FROM old.izdanutransakciji)) AND (NOT (((COALESCE(btrim((old.fiszastitnikodizdavatelja)::text), ''::text) <> ''::text) OR (COALESCE(btrim((old.fisjir)::text), ''::text) <> ''::text)) AND ((COALESCE(btrim((new.fiszastitnikodizdavatelja)::text), ''::text) <> ''::text) OR (COALESCE(btrim((new.fisjir)::text), ''::text) <> ''::text)) AND (NOT (new.izdanutransakciji IS DISTINCT FROM old.izdanutransakciji)) AND (NOT (new.broj IS DISTINCT FROM old.broj)) AND (NOT (new.datum IS DISTINCT FROM old.datum)) AND (NOT (new.radnaorganizacijaid IS DISTINCT FROM old.radnaorganizacijaid)) AND (NOT (new.poslovnajedinicaid IS DISTINCT FROM old.poslovnajedinicaid)) AND (NOT (new.dokumentfakturiranjaid IS DISTINCT FROM old.dokumentfakturiranjaid)) AND (NOT (new.fisiznosukupno IS DISTINCT FROM old.fisiznosukupno)) AND ((COALESCE(btrim((old.fisjir)::text), ''::text) = ''::text) OR ((NOT ((new.fiszastitnikodizdavatelja)::text IS DISTINCT FROM (old.fiszastitnikodizdavatelja)::text)) AND (NOT ((new.fisjir)::text IS DISTINCT FROM (old.fisjir)::text)))))))) EXECUTE FUNCTION trgfakturiranjedokumentizdan();
CREATE TRIGGER trgfakturiranjedokumentizdanunos BEFORE INSERT ON public.fakturiranjezaglavlja FOR EACH ROW WHEN (((new.izdanutransakciji IS NOT NULL) OR (new.fiszastitnikodizdavatelja IS NOT NULL) OR (new.fisjir IS NOT NULL))) EXECUTE FUNCTION trgfakturiranjedokumentizdan();
CREATE TRIGGER trgfakturiranjezaglavljabrisanjestanje BEFORE DELETE ON public.fakturiranjezaglavlja FOR EACH ROW EXECUTE FUNCTION trgfakturiranjezaglavljabrisanjestanje();
CREATE TRIGGER trgfakturiranjezaglavljakljuczakljucanog BEFORE UPDATE OF id ON public.fakturiranjezaglavlja FOR EACH ROW WHEN (((old.statusknjizenjaid IS NOT NULL) AND (old.id IS DISTINCT FROM new.id))) EXECUTE FUNCTION trgfakturiranjezaglavljakljuczakljucanog();
CREATE TRIGGER trgfakturiranjezaglavljanova AFTER INSERT ON public.fakturiranjezaglavlja REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION welmo_putevi.oznacinovazaglavlja();
CREATE TRIGGER trgfakturiranjezaglavljaodvojidokumentputa AFTER UPDATE OF statusknjizenjaid ON public.fakturiranjezaglavlja FOR EACH ROW WHEN ((old.statusknjizenjaid IS DISTINCT FROM new.statusknjizenjaid)) EXECUTE FUNCTION welmo_putevi.odvojidokumentputa();
CREATE TRIGGER trgfakturiranjezaglavljapodaciunosa BEFORE INSERT ON public.fakturiranjezaglavlja FOR EACH ROW WHEN (((new.inserttime IS NULL) OR (new.insertuser IS NULL))) EXECUTE FUNCTION trgdokumentipodaciunosa();
CREATE TRIGGER trgfakturiranjezaglavljastanje AFTER UPDATE OF radnaorganizacijaid, poslovnajedinicaid, dokumentfakturiranjaid, datum ON public.fakturiranjezaglavlja FOR EACH ROW EXECUTE FUNCTION trgfakturiranjezaglavljastanje();
CREATE TRIGGER trgfakturiranjezaglavljastatuszakljucanog BEFORE UPDATE OF statusknjizenjaid ON public.fakturiranjezaglavlja FOR EACH ROW WHEN (((old.statusknjizenjaid IS NOT NULL) AND (old.statusknjizenjaid IS DISTINCT FROM new.statusknjizenjaid))) EXECUTE FUNCTION trgfakturiranjezaglavljastatuszakljucanog();
CREATE TRIGGER trgfakturiranjezaglavljastorniranidokument AFTER UPDATE OF statusknjizenjaid ON public.fakturiranjezaglavlja FOR EACH ROW WHEN ((old.statusknjizenjaid IS DISTINCT FROM new.statusknjizenjaid)) EXECUTE FUNCTION welmo_putevi.zapisistorniranidokument();
CREATE TRIGGER trgfakturiranjezaglavljastornoveza BEFORE DELETE ON public.fakturiranjezaglavlja FOR EACH ROW EXECUTE FUNCTION trgfakturiranjezaglavljastornoveza();
CREATE TRIGGER trgfakturiranjezaglavljastornovezakljuc BEFORE UPDATE OF id ON public.fakturiranjezaglavlja FOR EACH ROW WHEN ((old.id IS DISTINCT FROM new.id)) EXECUTE FUNCTION trgfakturiranjezaglavljastornoveza();
CREATE TRIGGER trgfakturiranjezaglavljazaboravistorno AFTER DELETE ON public.fakturiranjezaglavlja REFERENCING OLD TABLE AS stari FOR EACH STATEMENT EXECUTE FUNCTION welmo_putevi.zaboravistorniranedokumente();
CREATE TRIGGER trgfakturiranjezaglavljazakljucananapojnicadjelatnika BEFORE UPDATE OF nagradadjelatnikid ON public.fakturiranjezaglavlja FOR EACH ROW WHEN (((old.statusknjizenjaid IS NOT NULL) AND (old.nagradadjelatnikid IS DISTINCT FROM new.nagradadjelatnikid))) EXECUTE FUNCTION trgfakturiranjezaglavljazakljucanaprodaja();
CREATE TRIGGER trgfakturiranjezaglavljazakljucanaprodaja BEFORE UPDATE OF broj, datum, radnaorganizacijaid, poslovnajedinicaid, dokumentfakturiranjaid, fisiznosukupno, popust1, popust2, iznosukupnopotrazuje, uplata, iznosnadokument, gotovina, kartice, cekovi, ostalo, kredit, odgoda, karticaid, nacinplacanjaid, nacinplacanja, nagradagotovina, nagradakartice, nagradacek, nagradaostalo, provizija, nabavniiznos, urukupniiznos, urukupniiznosustranojvaluti, urukupniiznostecaj, urukupniiznosvalutaid, urosnovica0, urosnovica10, urosnovica22, urosnovica23, urpretporez10mso, urpretporez22mso, urpretporez23mso, urpretporez10nmso, urpretporez22nmso, urpretporez23nmso, urneoporezivo, urambalaza, urostalo, ttransportposto, ttransportcijena, ttransportiznos, tcarinaposto, tcarinacijena, tcarinaiznos, tosiguranjeposto, tosiguranjecijena, tosiguranjeiznos, tspedicijaposto, tspedicijacijena, tspedicijaiznos, ttrosarinaposto, ttrosarinacijena, ttrosarinaiznos, tuslugeposto, tuslugecijena, tuslugeiznos, tinterniposto, tinternicijena, tinterniiznos, tostaliposto, tostalicijena, tostaliiznos ON public.fakturiranjezaglavlja FOR EACH ROW WHEN (((old.statusknjizenjaid IS NOT NULL) AND (((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((old.broj IS DISTINCT FROM new.broj) OR (old.datum IS DISTINCT FROM new.datum)) OR (old.radnaorganizacijaid IS DISTINCT FROM new.radnaorganizacijaid)) OR (old.poslovnajedinicaid IS DISTINCT FROM new.poslovnajedinicaid)) OR (old.dokumentfakturiranjaid IS DISTINCT FROM new.dokumentfakturiranjaid)) OR (old.fisiznosukupno IS DISTINCT FROM new.fisiznosukupno)) OR (old.popust1 IS DISTINCT FROM new.popust1)) OR (old.popust2 IS DISTINCT FROM new.popust2)) OR (old.iznosukupnopotrazuje IS DISTINCT FROM new.iznosukupnopotrazuje)) OR (old.uplata IS DISTINCT FROM new.uplata)) OR (old.iznosnadokument IS DISTINCT FROM new.iznosnadokument)) OR (old.gotovina IS DISTINCT FROM new.gotovina)) OR (old.kartice IS DISTINCT FROM new.kartice)) OR (old.cekovi IS DISTINCT FROM new.cekovi)) OR (old.ostalo IS DISTINCT FROM new.ostalo)) OR (old.kredit IS DISTINCT FROM new.kredit)) OR (old.odgoda IS DISTINCT FROM new.odgoda)) OR (old.karticaid IS DISTINCT FROM new.karticaid)) OR (old.nacinplacanjaid IS DISTINCT FROM new.nacinplacanjaid)) OR (old.nacinplacanja IS DISTINCT FROM new.nacinplacanja)) OR (old.nagradagotovina IS DISTINCT FROM new.nagradagotovina)) OR (old.nagradakartice IS DISTINCT FROM new.nagradakartice)) OR (old.nagradacek IS DISTINCT FROM new.nagradacek)) OR (old.nagradaostalo IS DISTINCT FROM new.nagradaostalo)) OR (old.provizija IS DISTINCT FROM new.provizija)) OR (old.nabavniiznos IS DISTINCT FROM new.nabavniiznos)) OR (old.urukupniiznos IS DISTINCT FROM new.urukupniiznos)) OR (old.urukupniiznosustranojvaluti IS DISTINCT FROM new.urukupniiznosustranojvaluti)) OR (old.urukupniiznostecaj IS DISTINCT FROM new.urukupniiznostecaj)) OR (old.urukupniiznosvalutaid IS DISTINCT FROM new.urukupniiznosvalutaid)) OR (old.urosnovica0 IS DISTINCT FROM new.urosnovica0)) OR (old.urosnovica10 IS DISTINCT FROM new.urosnovica10)) OR (old.urosnovica22 IS DISTINCT FROM new.urosnovica22)) OR (old.urosnovica23 IS DISTINCT FROM new.urosnovica23)) OR (old.urpretporez10mso IS DISTINCT FROM new.urpretporez10mso)) OR (old.urpretporez22mso IS DISTINCT FROM new.urpretporez22mso)) OR (old.urpretporez23mso IS DISTINCT FROM new.urpretporez23mso)) OR (old.urpretporez10nmso IS DISTINCT FROM new.urpretporez10nmso)) OR (old.urpretporez22nmso IS DISTINCT FROM new.urpretporez22nmso)) OR (old.urpretporez23nmso IS DISTINCT FROM new.urpretporez23nmso)) OR (old.urneoporezivo IS DISTINCT FROM new.urneoporezivo)) OR (old.urambalaza IS DISTINCT FROM new.urambalaza)) OR (old.urostalo IS DISTINCT FROM new.urostalo)) OR (old.ttransportposto IS DISTINCT FROM new.ttransportposto)) OR (old.ttransportcijena IS DISTINCT FROM new.ttransportcijena)) OR (old.ttransportiznos IS DISTINCT FROM new.ttransportiznos)) OR (old.tcarinaposto IS DISTINCT FROM new.tcarinaposto)) OR (old.tcarinacijena IS DISTINCT FROM new.tcarinacijena)) OR (old.tcarinaiznos IS DISTINCT FROM new.tcarinaiznos)) OR (old.tosiguranjeposto IS DISTINCT FROM new.tosiguranjeposto)) OR (old.tosiguranjecijena IS DISTINCT FROM new.tosiguranjecijena)) OR (old.tosiguranjeiznos IS DISTINCT FROM new.tosiguranjeiznos)) OR (old.tspedicijaposto IS DISTINCT FROM new.tspedicijaposto)) OR (old.tspedicijacijena IS DISTINCT FROM new.tspedicijacijena)) OR (old.tspedicijaiznos IS DISTINCT FROM new.tspedicijaiznos)) OR (old.ttrosarinaposto IS DISTINCT FROM new.ttrosarinaposto)) OR (old.ttrosarinacijena IS DISTINCT FROM new.ttrosarinacijena)) OR (old.ttrosarinaiznos IS DISTINCT FROM new.ttrosarinaiznos)) OR (old.tuslugeposto IS DISTINCT FROM new.tuslugeposto)) OR (old.tuslugecijena IS DISTINCT FROM new.tuslugecijena)) OR (old.tuslugeiznos IS DISTINCT FROM new.tuslugeiznos)) OR (old.tinterniposto IS DISTINCT FROM new.tinterniposto)) OR (old.tinternicijena IS DISTINCT FROM new.tinternicijena)) OR (old.tinterniiznos IS DISTINCT FROM new.tinterniiznos)) OR (old.tostaliposto IS DISTINCT FROM new.tostaliposto)) OR (old.tostalicijena IS DISTINCT FROM new.tostalicijena)) OR (old.tostaliiznos IS DISTINCT FROM new.tostaliiznos)))) EXECUTE FUNCTION trgfakturiranjezaglavljazakljucanaprodaja();
CREATE TRIGGER trgfakturiranjezaglavljazakljucandokument BEFORE UPDATE ON public.fakturiranjezaglavlja FOR EACH ROW WHEN (((old.statusknjizenjaid IS NOT NULL) AND ((((((((((((((((((((old.dokumentfakturiranjaid IS DISTINCT FROM new.dokumentfakturiranjaid) OR (old.radnaorganizacijaid IS DISTINCT FROM new.radnaorganizacijaid)) OR (old.poslovnajedinicaid IS DISTINCT FROM new.poslovnajedinicaid)) OR (old.broj IS DISTINCT FROM new.broj)) OR (old.datum IS DISTINCT FROM new.datum)) OR (old.poslovnipartnerid IS DISTINCT FROM new.poslovnipartnerid)) OR (old.ulaznidokumentid IS DISTINCT FROM new.ulaznidokumentid)) OR (old.ulaznidokumentbroj IS DISTINCT FROM new.ulaznidokumentbroj)) OR (old.ulaznidokumentdatum IS DISTINCT FROM new.ulaznidokumentdatum)) OR (old.urukupniiznos IS DISTINCT FROM new.urukupniiznos)) OR (old.datumdopreme IS DISTINCT FROM new.datumdopreme)) OR (old.nacindopremeid IS DISTINCT FROM new.nacindopremeid)) OR (old.mjestotroskaid IS DISTINCT FROM new.mjestotroskaid)) OR (old.nosioctroskaid IS DISTINCT FROM new.nosioctroskaid)) OR (old.fakturiraid IS DISTINCT FROM new.fakturiraid)) OR (old.opis IS DISTINCT FROM new.opis)) OR (old.napomena IS DISTINCT FROM new.napomena)) OR (old.provizija IS DISTINCT FROM new.provizija)) OR (old.popust1 IS DISTINCT FROM new.popust1)) OR (old.popust2 IS DISTINCT FROM new.popust2)))) EXECUTE FUNCTION trgfakturiranjezaglavljazakljucandokument();
CREATE TRIGGER trgfakturiranjezaglavljazakljucandokumentbrisanje BEFORE DELETE ON public.fakturiranjezaglavlja FOR EACH ROW WHEN ((old.statusknjizenjaid IS NOT NULL)) EXECUTE FUNCTION trgfakturiranjezaglavljazakljucandokument();
CREATE TRIGGER zadnjaprovjerablagajnika BEFORE DELETE OR UPDATE ON public.fakturiranjezaglavlja FOR EACH ROW EXECUTE FUNCTION welmo_putevi.drzidokumenteblagajnika();
