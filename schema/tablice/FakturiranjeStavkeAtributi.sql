-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeStavkeAtributi (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Opis citext,
    StavkaID uuid,
    AtributID uuid,
    AtributStavkaID uuid,
    Kolicina numeric(19,4)
);
ALTER TABLE FakturiranjeStavkeAtributi ADD CONSTRAINT fakturiranjestavkeatributi_pkey PRIMARY KEY (id);
ALTER TABLE FakturiranjeStavkeAtributi ADD CONSTRAINT fakturiranjestavkeatributi_atributid_fkey FOREIGN KEY (atributid) REFERENCES fakturiranjeatributi(id);
ALTER TABLE FakturiranjeStavkeAtributi ADD CONSTRAINT fakturiranjestavkeatributi_atributstavkaid_fkey FOREIGN KEY (atributstavkaid) REFERENCES fakturiranjeatributistavke(id);
ALTER TABLE FakturiranjeStavkeAtributi ADD CONSTRAINT fakturiranjestavkeatributi_stavkaid_fkey FOREIGN KEY (stavkaid) REFERENCES fakturiranjestavke(id) ON DELETE CASCADE;
ALTER TABLE FakturiranjeStavkeAtributi ADD CONSTRAINT konacni_d29fa349654f CHECK ((NOT (ARRAY[kolicina] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX fakturiranjestavkeatributi_stavka ON public.fakturiranjestavkeatributi USING btree (stavkaid);
CREATE TRIGGER drzanjeblagajnikaunos AFTER INSERT ON public.fakturiranjestavkeatributi REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION welmo_putevi.drzinovedokumenteblagajnika();
CREATE TRIGGER zadnjaprovjerablagajnika BEFORE DELETE OR UPDATE ON public.fakturiranjestavkeatributi FOR EACH ROW EXECUTE FUNCTION welmo_putevi.drzidokumenteblagajnika();
