-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaStavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid,
    VrstaZaradeID uuid,
    NetoPlaca numeric(19,4),
    RedniBroj integer,
    NacinObracunaID uuid,
    OdDana integer,
    DoDana integer,
    OdDatuma timestamp without time zone,
    DoDatuma timestamp without time zone,
    Koeficijent numeric(19,6),
    StimulacijaPostotak numeric(19,6),
    BrojSati numeric(19,6),
    BrojDana numeric(19,6),
    IsplataNaRukeIznos numeric(19,4),
    BrutoOsnovica numeric(19,4),
    BrutoPlaca numeric(19,4),
    MinuliRadBruto numeric(19,4),
    PriznatiIzdatakPostotak numeric(19,6),
    DodatniIzdatakPostotak numeric(19,6),
    PriznatiIzdatakIznos numeric(19,4),
    DodatniIzdatakIznos numeric(19,4),
    BrojcanaOznaka character varying(50),
    OznakaMjesecaUOSiguranjuID uuid,
    NacinIsplateID uuid,
    ZasticenoOdOvrhe kwbit,
    PlacajuSeSamoDoprinosi kwbit,
    NemaIznosaZaIsplatu kwbit,
    NemaPravoNaUmanjenjeMIO1Osnovice kwbit,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PlacaStavke ADD CONSTRAINT placastavke_pkey PRIMARY KEY (id);
ALTER TABLE PlacaStavke ADD CONSTRAINT placastavke_nacinisplateid_fkey FOREIGN KEY (nacinisplateid) REFERENCES placanaciniisplate(id);
ALTER TABLE PlacaStavke ADD CONSTRAINT placastavke_nacinobracunaid_fkey FOREIGN KEY (nacinobracunaid) REFERENCES placanacinobracuna(id);
ALTER TABLE PlacaStavke ADD CONSTRAINT placastavke_oznakamjesecauosiguranjuid_fkey FOREIGN KEY (oznakamjesecauosiguranjuid) REFERENCES placaoznakemjesecauosiguranju(id);
ALTER TABLE PlacaStavke ADD CONSTRAINT placastavke_vrstazaradeid_fkey FOREIGN KEY (vrstazaradeid) REFERENCES placavrstezarada(id);
ALTER TABLE PlacaStavke ADD CONSTRAINT placastavke_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES placazaglavlja(id) ON DELETE CASCADE;
ALTER TABLE PlacaStavke ADD CONSTRAINT konacni_3f6060d7e1a4 CHECK ((NOT (ARRAY[netoplaca, koeficijent, stimulacijapostotak, brojsati, brojdana, isplatanarukeiznos, brutoosnovica, brutoplaca, minuliradbruto, priznatiizdatakpostotak, dodatniizdatakpostotak, priznatiizdatakiznos, dodatniizdatakiznos] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX placastavke_zaglavlje ON public.placastavke USING btree (zaglavljeid);
CREATE TRIGGER placastavke_predan_brisanje AFTER DELETE ON public.placastavke REFERENCING OLD TABLE AS stara FOR EACH STATEMENT EXECUTE FUNCTION placaredoviobracunapredani();
CREATE TRIGGER placastavke_predan_izmjena AFTER UPDATE ON public.placastavke REFERENCING OLD TABLE AS stara NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION placaredoviobracunapredani();
CREATE TRIGGER placastavke_predan_unos AFTER INSERT ON public.placastavke REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION placaredoviobracunapredani();
