-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeRobaKemikalije (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RobaID uuid,
    NazivKemikalije citext,
    ZnakOpasnostiKemikalije citext,
    ProizvodacOpasneKemikalije citext,
    SastavOpasneKemikalije citext,
    SkupinaOpasneKemikalije citext
);
ALTER TABLE FakturiranjeRobaKemikalije ADD CONSTRAINT fakturiranjerobakemikalije_pkey PRIMARY KEY (id);
ALTER TABLE FakturiranjeRobaKemikalije ADD CONSTRAINT fakturiranjerobakemikalije_robaid_fkey FOREIGN KEY (robaid) REFERENCES fakturiranjeroba(id) ON DELETE CASCADE;
CREATE UNIQUE INDEX fakturiranjerobakemikalije_robaid ON public.fakturiranjerobakemikalije USING btree (robaid);
