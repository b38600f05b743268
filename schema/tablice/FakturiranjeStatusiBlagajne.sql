-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeStatusiBlagajne (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    PoslovnaJedinicaID uuid,
    Datum timestamp without time zone,
    Zakljucena kwbit,
    gotovinahrk numeric(19,4),
    gotovinaeur numeric(19,4),
    iznospologahrk numeric(19,4),
    iznospologaeur numeric(19,4),
    iznospologanakrajuhrk numeric(19,4),
    iznospologanakrajueur numeric(19,4),
    DokumentID uuid,
    IznosPologa numeric(19,4)
);
ALTER TABLE FakturiranjeStatusiBlagajne ADD CONSTRAINT fakturiranjestatusiblagajne_pkey PRIMARY KEY (id);
ALTER TABLE FakturiranjeStatusiBlagajne ADD CONSTRAINT fakturiranjestatusiblagajne_dokumentid_fkey FOREIGN KEY (dokumentid) REFERENCES fakturiranjedokumenti(id);
ALTER TABLE FakturiranjeStatusiBlagajne ADD CONSTRAINT fakturiranjestatusiblagajne_poslovnajedinicaid_fkey FOREIGN KEY (poslovnajedinicaid) REFERENCES fakturiranjeposlovnejedinice(id);
ALTER TABLE FakturiranjeStatusiBlagajne ADD CONSTRAINT konacni_c6837d0b3d7b CHECK ((NOT (ARRAY[gotovinahrk, gotovinaeur, iznospologahrk, iznospologaeur, iznospologanakrajuhrk, iznospologanakrajueur, iznospologa] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX fakturiranjestatusiblagajne_dan ON public.fakturiranjestatusiblagajne USING btree (poslovnajedinicaid, dokumentid, datum);
CREATE TRIGGER trgfakturiranjestatusiblagajnezakljucen BEFORE INSERT OR DELETE OR UPDATE ON public.fakturiranjestatusiblagajne FOR EACH ROW EXECUTE FUNCTION welmo_putevi.drzizakljucendanblagajne();
