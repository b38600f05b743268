-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaOsnovniDoprinosi (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv character varying(300),
    Sifra character varying(50),
    VrstaDohotkaID uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PlacaOsnovniDoprinosi ADD CONSTRAINT placaosnovnidoprinosi_pkey PRIMARY KEY (id);
ALTER TABLE PlacaOsnovniDoprinosi ADD CONSTRAINT placaosnovnidoprinosi_vrstadohotkaid_fkey FOREIGN KEY (vrstadohotkaid) REFERENCES placavrstedohotka(id);
