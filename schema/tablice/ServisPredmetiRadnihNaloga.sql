-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE ServisPredmetiRadnihNaloga (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Oznaka citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    Naziv citext,
    KlasifikatorPredmetaRadnihNalogaID uuid,
    JedinicaMjereID uuid,
    KataloskaOznaka citext,
    Opis citext,
    VrstaPredmetaRadnihNalogaID uuid,
    Model citext
);
ALTER TABLE ServisPredmetiRadnihNaloga ADD CONSTRAINT servispredmetiradnihnaloga_pkey PRIMARY KEY (id);
ALTER TABLE ServisPredmetiRadnihNaloga ADD CONSTRAINT servispredmetiradnihnaloga_jedinicamjereid_fkey FOREIGN KEY (jedinicamjereid) REFERENCES fakturiranjejedinicemjere(id);
ALTER TABLE ServisPredmetiRadnihNaloga ADD CONSTRAINT servispredmetiradnihnaloga_klasifikatorpredmetaradnihnalog_fkey FOREIGN KEY (klasifikatorpredmetaradnihnalogaid) REFERENCES servisklasifikatoripredmetaradnihnaloga(id);
ALTER TABLE ServisPredmetiRadnihNaloga ADD CONSTRAINT servispredmetiradnihnaloga_vrstapredmetaradnihnalogaid_fkey FOREIGN KEY (vrstapredmetaradnihnalogaid) REFERENCES servisvrstepredmetaradnihnaloga(id);
CREATE UNIQUE INDEX servispredmetiradnihnaloga_naziv ON public.servispredmetiradnihnaloga USING btree (naziv);
