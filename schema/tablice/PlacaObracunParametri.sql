-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaObracunParametri (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid,
    VrstaDohotkaID uuid,
    GodinaObracuna integer,
    MjesecObracuna integer,
    BrojObracunaUMjesecu integer,
    BrojObracunaUGodini integer,
    DatumObracuna timestamp without time zone,
    DatumIsplate timestamp without time zone,
    OznakaObrascaJOPPD character varying(10),
    MjesecnaSatnica numeric(19,6),
    VrijednostBoda numeric(19,6),
    VrijednostDana numeric(19,4),
    IznosStalnogDodatka numeric(19,4),
    KoeficijentUvjetaRada numeric(19,6),
    ObradaKredita kwbit,
    ObradaObustava kwbit,
    MinuliRad kwbit,
    IsplataAkontacije kwbit,
    PoAkontaciji kwbit,
    PlacaObracunata kwbit,
    GodisnjiObracunPlace kwbit,
    VrstaObracunaID uuid,
    VrstaObveznikaID uuid,
    PlacaIdentifikatorObrazacIdID uuid,
    PlacaIdentifikatorIsplateID uuid,
    VrstaIzvjescaID uuid,
    PodnositeljIzvjescaID uuid,
    Poduzetnicka kwbit,
    ZakonOMinimalnojPlaci kwbit,
    PreracunZaSveDjelatnike kwbit,
    NajnizaPlacaKolektivni numeric(19,4),
    PlacaNijeIsplacena kwbit,
    KolonaZaObrazacIDD character varying(5),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    FinancijskoZaglavljeID uuid,
    VrstaZaradeID uuid,
    PriznatiIzdatak numeric(19,6),
    DodatniIzdatak numeric(19,6),
    BrojcanaOznaka character varying(50),
    ObradaPoreza kwbit,
    ObradaDoprinosa kwbit,
    NePorezIzOpcina kwbit,
    PredanJOPPD boolean NOT NULL DEFAULT false
);
ALTER TABLE PlacaObracunParametri ADD CONSTRAINT placaobracunparametri_pkey PRIMARY KEY (id);
ALTER TABLE PlacaObracunParametri ADD CONSTRAINT placaobracunparametri_financijskozaglavljeid_fkey FOREIGN KEY (financijskozaglavljeid) REFERENCES financijskozaglavlja(id) ON DELETE SET NULL;
ALTER TABLE PlacaObracunParametri ADD CONSTRAINT placaobracunparametri_placaidentifikatorisplateid_fkey FOREIGN KEY (placaidentifikatorisplateid) REFERENCES placaidentifikatoriisplate(id);
ALTER TABLE PlacaObracunParametri ADD CONSTRAINT placaobracunparametri_placaidentifikatorobrazacidid_fkey FOREIGN KEY (placaidentifikatorobrazacidid) REFERENCES placaidentifikatoriobrazacid(id);
ALTER TABLE PlacaObracunParametri ADD CONSTRAINT placaobracunparametri_podnositeljizvjescaid_fkey FOREIGN KEY (podnositeljizvjescaid) REFERENCES placapodnositeljiizvjesca(id);
ALTER TABLE PlacaObracunParametri ADD CONSTRAINT placaobracunparametri_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
ALTER TABLE PlacaObracunParametri ADD CONSTRAINT placaobracunparametri_vrstadohotkaid_fkey FOREIGN KEY (vrstadohotkaid) REFERENCES placavrstedohotka(id);
ALTER TABLE PlacaObracunParametri ADD CONSTRAINT placaobracunparametri_vrstaizvjescaid_fkey FOREIGN KEY (vrstaizvjescaid) REFERENCES placavrsteizvjesca(id);
ALTER TABLE PlacaObracunParametri ADD CONSTRAINT placaobracunparametri_vrstaobracunaid_fkey FOREIGN KEY (vrstaobracunaid) REFERENCES placavrsteobracuna(id);
ALTER TABLE PlacaObracunParametri ADD CONSTRAINT placaobracunparametri_vrstaobveznikaid_fkey FOREIGN KEY (vrstaobveznikaid) REFERENCES placavrsteobveznika(id);
ALTER TABLE PlacaObracunParametri ADD CONSTRAINT placaobracunparametri_vrstazaradeid_fkey FOREIGN KEY (vrstazaradeid) REFERENCES placavrstezarada(id);
ALTER TABLE PlacaObracunParametri ADD CONSTRAINT konacni_ddc6723afbab CHECK ((NOT (ARRAY[mjesecnasatnica, vrijednostboda, vrijednostdana, iznosstalnogdodatka, koeficijentuvjetarada, najnizaplacakolektivni, priznatiizdatak, dodatniizdatak] && '{NaN,Infinity,-Infinity}'::numeric[])));
ALTER TABLE PlacaObracunParametri ADD CONSTRAINT placaobracunparametri_akontacija CHECK ((NOT ((COALESCE((isplataakontacije)::integer, 0) = 1) AND (COALESCE((poakontaciji)::integer, 0) = 1)))) NOT VALID;
CREATE INDEX placaobracunparametri_mjesec ON public.placaobracunparametri USING btree (radnaorganizacijaid, vrstadohotkaid, godinaobracuna, mjesecobracuna);
CREATE TRIGGER placaobracunpredan BEFORE DELETE OR UPDATE ON public.placaobracunparametri FOR EACH ROW WHEN ((old.predanjoppd AND ((old.placaobracunata)::smallint = 1))) EXECUTE FUNCTION placaobracunpredan();
CREATE TRIGGER placaobracunpredanotvoren BEFORE DELETE OR UPDATE ON public.placaobracunparametri FOR EACH ROW WHEN ((old.predanjoppd AND (NOT COALESCE(((old.placaobracunata)::smallint = 1), false)))) EXECUTE FUNCTION placaobracunpredanotvoren();
