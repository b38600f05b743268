-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PorezneUpraveIspostave (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    Naziv citext,
    Broj citext,
    PoreznaUpravaID uuid
);
ALTER TABLE PorezneUpraveIspostave ADD CONSTRAINT porezneupraveispostave_pkey PRIMARY KEY (id);
ALTER TABLE PorezneUpraveIspostave ADD CONSTRAINT porezneupraveispostave_poreznaupravaid_fkey FOREIGN KEY (poreznaupravaid) REFERENCES porezneuprave(id);
