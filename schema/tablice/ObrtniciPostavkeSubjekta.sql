-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE ObrtniciPostavkeSubjekta (
    RadnaOrganizacijaID uuid NOT NULL,
    PoreznaStopa numeric(19,4)
);
ALTER TABLE ObrtniciPostavkeSubjekta ADD CONSTRAINT obrtnicipostavkesubjekta_pkey PRIMARY KEY (radnaorganizacijaid);
ALTER TABLE ObrtniciPostavkeSubjekta ADD CONSTRAINT obrtnicipostavkesubjekta_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id) ON DELETE CASCADE;
ALTER TABLE ObrtniciPostavkeSubjekta ADD CONSTRAINT konacni_389dbbf3932d CHECK ((NOT (ARRAY[poreznastopa] && '{NaN,Infinity,-Infinity}'::numeric[])));
ALTER TABLE ObrtniciPostavkeSubjekta ADD CONSTRAINT obrtnicipostavkesubjekta_poreznastopa_check CHECK (((poreznastopa > (0)::numeric) AND (poreznastopa < (100)::numeric)));
