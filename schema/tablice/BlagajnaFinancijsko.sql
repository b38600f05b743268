-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE BlagajnaFinancijsko (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Datum timestamp without time zone,
    BlagajnaZaglavljeID uuid,
    FinancijskoZaglavljeID uuid
);
ALTER TABLE BlagajnaFinancijsko ADD CONSTRAINT blagajnafinancijsko_pkey PRIMARY KEY (id);
ALTER TABLE BlagajnaFinancijsko ADD CONSTRAINT blagajnafinancijsko_zaglavlje_fk FOREIGN KEY (financijskozaglavljeid) REFERENCES financijskozaglavlja(id) ON DELETE CASCADE DEFERRABLE INITIALLY DEFERRED NOT VALID;
CREATE INDEX blagajnafinancijsko_financijskozaglavlje ON public.blagajnafinancijsko USING btree (financijskozaglavljeid);
CREATE UNIQUE INDEX blagajnafinancijsko_zaglavlje ON public.blagajnafinancijsko USING btree (blagajnazaglavljeid);
CREATE TRIGGER blagajnafinancijsko_proknjizene BEFORE DELETE OR UPDATE ON public.blagajnafinancijsko FOR EACH ROW EXECUTE FUNCTION blagajnaveze_proknjizene();
