-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeStavkePozicije (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    StavkaID uuid,
    PozicijaID uuid,
    Kolicina numeric(19,4),
    Opis citext
);
ALTER TABLE FakturiranjeStavkePozicije ADD CONSTRAINT fakturiranjestavkepozicije_pkey PRIMARY KEY (id);
ALTER TABLE FakturiranjeStavkePozicije ADD CONSTRAINT fakturiranjestavkepozicije_pozicijaid_fkey FOREIGN KEY (pozicijaid) REFERENCES fakturiranjepozicije(id);
ALTER TABLE FakturiranjeStavkePozicije ADD CONSTRAINT fakturiranjestavkepozicije_stavkaid_fkey FOREIGN KEY (stavkaid) REFERENCES fakturiranjestavke(id) ON DELETE CASCADE;
ALTER TABLE FakturiranjeStavkePozicije ADD CONSTRAINT konacni_d29fa349654f CHECK ((NOT (ARRAY[kolicina] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX fakturiranjestavkepozicije_stavka ON public.fakturiranjestavkepozicije USING btree (stavkaid);
