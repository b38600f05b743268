-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FinancijskoIzlazniERacuni (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid,
    PoslovniPartnerID uuid,
    brojracuna citext,
    Datum timestamp without time zone,
    eracundravikelectronicid citext,
    uploadtime timestamp without time zone,
    financijskostavkaid uuid,
    financijskozaglavljaid uuid,
    neprofitnostavkaid uuid,
    neprofitnozaglavljaid uuid,
    obrtnicistavkaid uuid,
    obrtnicizaglavljaid uuid,
    KnjizenjeIRA kwbit,
    PoslovniPartnerNaziv citext,
    eracunposrednikelectronicid citext,
    PosrednikZaSlanjeERacunaID uuid,
    likvidirano kwbit,
    datumlikvidacije timestamp without time zone,
    odbijeno kwbit,
    Napomena citext,
    mjestotroska citext,
    nazivdatoteke citext,
    eracunxml text,
    InsertTime timestamp without time zone DEFAULT LOCALTIMESTAMP,
    iznosracuna numeric(19,4),
    DatumIsporuke timestamp without time zone,
    NacinPlacanja citext,
    evrstadokumenta citext,
    poslovniproces citext,
    naplacenanaknada kwbit,
    prijenostporezneobveze kwbit,
    InsertUser citext DEFAULT SESSION_USER,
    UpdateTime timestamp without time zone DEFAULT LOCALTIMESTAMP,
    UpdateUser citext DEFAULT SESSION_USER,
    InsertServer citext DEFAULT (inet_server_addr())::text,
    UpdateServer citext DEFAULT (inet_server_addr())::text
);
ALTER TABLE FinancijskoIzlazniERacuni ADD CONSTRAINT financijskoizlaznieracuni_pkey PRIMARY KEY (id);
ALTER TABLE FinancijskoIzlazniERacuni ADD CONSTRAINT konacni_5d89528741b7 CHECK ((NOT (ARRAY[iznosracuna] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX financijskoizlaznieracuni_electronicid ON public.financijskoizlaznieracuni USING btree (eracunposrednikelectronicid);
CREATE INDEX financijskoizlaznieracuni_nazivpartnera ON public.financijskoizlaznieracuni USING btree (lower((poslovnipartnernaziv)::text) COLLATE "C") INCLUDE (poslovnipartnernaziv);
CREATE INDEX financijskoizlaznieracuni_partner ON public.financijskoizlaznieracuni USING btree (poslovnipartnernaziv);
CREATE INDEX financijskoizlaznieracuni_podatumu ON public.financijskoizlaznieracuni USING btree (radnaorganizacijaid, ((datum)::date) DESC, datum DESC, lower((poslovnipartnernaziv)::text), lower((brojracuna)::text) DESC) INCLUDE (id);
CREATE INDEX financijskoizlaznieracuni_poisporuci ON public.financijskoizlaznieracuni USING btree (radnaorganizacijaid, ((datumisporuke)::date) DESC, datum DESC, lower((poslovnipartnernaziv)::text), lower((brojracuna)::text) DESC) INCLUDE (id, datumisporuke);
CREATE INDEX financijskoizlaznieracuni_pouvozu ON public.financijskoizlaznieracuni USING btree (radnaorganizacijaid, ((inserttime)::date) DESC, datum DESC, lower((poslovnipartnernaziv)::text), lower((brojracuna)::text) DESC) INCLUDE (id, inserttime);
CREATE INDEX financijskoizlaznieracuni_subjekt ON public.financijskoizlaznieracuni USING btree (radnaorganizacijaid, brojracuna);
CREATE TRIGGER financijskoizlaznieracuni_izmjena BEFORE UPDATE ON public.financijskoizlaznieracuni FOR EACH ROW EXECUTE FUNCTION eracun_registar_izmjena();
CREATE TRIGGER postoji_poslovnipartnerid_izmjena AFTER UPDATE OF poslovnipartnerid ON public.financijskoizlaznieracuni FOR EACH ROW WHEN (((new.poslovnipartnerid IS NOT NULL) AND (new.poslovnipartnerid IS DISTINCT FROM old.poslovnipartnerid))) EXECUTE FUNCTION provjeripostojanjezapisa('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
CREATE TRIGGER postoji_poslovnipartnerid_upis AFTER INSERT ON public.financijskoizlaznieracuni REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION provjeripostojanjezapisaunos('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
