-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE BlagajnaNeprofitno (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Datum timestamp without time zone,
    BlagajnaZaglavljeID uuid,
    NeprofitnoZaglavljeID uuid
);
ALTER TABLE BlagajnaNeprofitno ADD CONSTRAINT blagajnaneprofitno_pkey PRIMARY KEY (id);
ALTER TABLE BlagajnaNeprofitno ADD CONSTRAINT blagajnaneprofitno_zaglavlje_fk FOREIGN KEY (neprofitnozaglavljeid) REFERENCES neprofitnozaglavlja(id) ON DELETE CASCADE DEFERRABLE INITIALLY DEFERRED NOT VALID;
CREATE INDEX blagajnaneprofitno_neprofitnozaglavlje ON public.blagajnaneprofitno USING btree (neprofitnozaglavljeid);
CREATE UNIQUE INDEX blagajnaneprofitno_zaglavlje ON public.blagajnaneprofitno USING btree (blagajnazaglavljeid);
CREATE TRIGGER blagajnaneprofitno_proknjizene BEFORE DELETE OR UPDATE ON public.blagajnaneprofitno FOR EACH ROW EXECUTE FUNCTION blagajnaveze_proknjizene();
