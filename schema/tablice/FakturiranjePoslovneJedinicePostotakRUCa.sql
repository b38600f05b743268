-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjePoslovneJedinicePostotakRUCa (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    PoslovnaJedinicaID uuid,
    RadnaOrganizacijaID uuid,
    OdDatuma timestamp without time zone,
    DoDatuma timestamp without time zone,
    PostotakProsjecnogRUCa numeric(19,6),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE FakturiranjePoslovneJedinicePostotakRUCa ADD CONSTRAINT fakturiranjeposlovnejedinicepostotakruca_pkey PRIMARY KEY (id);
ALTER TABLE FakturiranjePoslovneJedinicePostotakRUCa ADD CONSTRAINT fakturiranjeposlovnejedinicepostotakruc_poslovnajedinicaid_fkey FOREIGN KEY (poslovnajedinicaid) REFERENCES fakturiranjeposlovnejedinice(id) ON DELETE CASCADE;
ALTER TABLE FakturiranjePoslovneJedinicePostotakRUCa ADD CONSTRAINT konacni_04a434c2307f CHECK ((NOT (ARRAY[postotakprosjecnogruca] && '{NaN,Infinity,-Infinity}'::numeric[])));
