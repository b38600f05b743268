-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PravaModuli (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    UserID integer NOT NULL,
    ModulID uuid,
    Pristup kwbit,
    Pregled kwbit,
    Dodavanje kwbit,
    Izmjena kwbit,
    Brisanje kwbit
);
ALTER TABLE PravaModuli ADD CONSTRAINT pravamoduli_pkey PRIMARY KEY (id);
ALTER TABLE PravaModuli ADD CONSTRAINT pravamoduli_modulid_fkey FOREIGN KEY (modulid) REFERENCES moduli(id);
CREATE INDEX pravamoduli_userid ON public.pravamoduli USING btree (userid);
