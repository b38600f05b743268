-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE ProizvodnjaSastavniceZaglavlja (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid,
    PoslovnaJedinicaID uuid,
    ProizvodID uuid,
    OdDatuma timestamp without time zone,
    BaznaKolicina numeric(19,4),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE ProizvodnjaSastavniceZaglavlja ADD CONSTRAINT proizvodnjasastavnicezaglavlja_pkey PRIMARY KEY (id);
ALTER TABLE ProizvodnjaSastavniceZaglavlja ADD CONSTRAINT proizvodnjasastavnicezaglavlja_poslovnajedinicaid_fkey FOREIGN KEY (poslovnajedinicaid) REFERENCES fakturiranjeposlovnejedinice(id);
ALTER TABLE ProizvodnjaSastavniceZaglavlja ADD CONSTRAINT proizvodnjasastavnicezaglavlja_proizvodid_fkey FOREIGN KEY (proizvodid) REFERENCES fakturiranjeroba(id);
ALTER TABLE ProizvodnjaSastavniceZaglavlja ADD CONSTRAINT proizvodnjasastavnicezaglavlja_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
ALTER TABLE ProizvodnjaSastavniceZaglavlja ADD CONSTRAINT konacni_5481f3beeb49 CHECK ((NOT (ARRAY[baznakolicina] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX proizvodnjasastavnicezaglavlja_entitet ON public.proizvodnjasastavnicezaglavlja USING btree (radnaorganizacijaid, poslovnajedinicaid);
CREATE INDEX proizvodnjasastavnicezaglavlja_proizvod ON public.proizvodnjasastavnicezaglavlja USING btree (proizvodid, poslovnajedinicaid, oddatuma);
