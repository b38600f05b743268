-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE POSBlagajnaStatusiBlagajne (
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
    POSBlagajnaID uuid,
    DokumentFakturiranjaID uuid,
    IznosPologa numeric(19,4),
    UpdateTime timestamp without time zone
);
ALTER TABLE POSBlagajnaStatusiBlagajne ADD CONSTRAINT posblagajnastatusiblagajne_pkey PRIMARY KEY (id);
ALTER TABLE POSBlagajnaStatusiBlagajne ADD CONSTRAINT posblagajnastatusiblagajne_dokumentfakturiranjaid_fkey FOREIGN KEY (dokumentfakturiranjaid) REFERENCES fakturiranjedokumenti(id);
ALTER TABLE POSBlagajnaStatusiBlagajne ADD CONSTRAINT posblagajnastatusiblagajne_posblagajnaid_fkey FOREIGN KEY (posblagajnaid) REFERENCES posblagajnablagajne(id);
ALTER TABLE POSBlagajnaStatusiBlagajne ADD CONSTRAINT posblagajnastatusiblagajne_poslovnajedinicaid_fkey FOREIGN KEY (poslovnajedinicaid) REFERENCES fakturiranjeposlovnejedinice(id);
ALTER TABLE POSBlagajnaStatusiBlagajne ADD CONSTRAINT konacni_c6837d0b3d7b CHECK ((NOT (ARRAY[gotovinahrk, gotovinaeur, iznospologahrk, iznospologaeur, iznospologanakrajuhrk, iznospologanakrajueur, iznospologa] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX posblagajnastatusiblagajne_dan ON public.posblagajnastatusiblagajne USING btree (poslovnajedinicaid, posblagajnaid, datum);
CREATE TRIGGER trgposblagajnastatusiblagajnezakljucen BEFORE INSERT OR DELETE OR UPDATE ON public.posblagajnastatusiblagajne FOR EACH ROW EXECUTE FUNCTION welmo_putevi.drzizakljucendanblagajne();
