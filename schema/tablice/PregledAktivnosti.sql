-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PregledAktivnosti (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacija citext,
    Modul citext,
    Forma citext,
    Akcija citext,
    Podatak citext,
    Datum timestamp without time zone,
    Korisnik citext
);
ALTER TABLE PregledAktivnosti ADD CONSTRAINT pregledaktivnosti_pkey PRIMARY KEY (id);
CREATE INDEX ix_pregledaktivnosti_datum ON public.pregledaktivnosti USING btree (datum);
CREATE TRIGGER trgpregledaktivnostiupis BEFORE INSERT ON public.pregledaktivnosti FOR EACH ROW EXECUTE FUNCTION trgpregledaktivnostiupis();
