-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaKrediti (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    DjelatnikID uuid,
    RadnaOrganizacijaID uuid,
    Datum timestamp without time zone,
    KreditorID uuid,
    Naziv citext,
    UkupanIznos numeric(19,4),
    BrojRata integer,
    IznosPrveRate numeric(19,4),
    IznosOstaleRate numeric(19,4),
    DonosSaldaKredita numeric(19,4),
    KreditAktivan kwbit,
    Model citext,
    BrojPartijeKredita citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PlacaKrediti ADD CONSTRAINT placakrediti_pkey PRIMARY KEY (id);
ALTER TABLE PlacaKrediti ADD CONSTRAINT placakrediti_djelatnikid_fkey FOREIGN KEY (djelatnikid) REFERENCES kadrovskadjelatnici(id) ON DELETE CASCADE;
ALTER TABLE PlacaKrediti ADD CONSTRAINT placakrediti_kreditorid_fkey FOREIGN KEY (kreditorid) REFERENCES placakreditori(id);
ALTER TABLE PlacaKrediti ADD CONSTRAINT placakrediti_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
ALTER TABLE PlacaKrediti ADD CONSTRAINT konacni_a6f8a06ac0b9 CHECK ((NOT (ARRAY[ukupaniznos, iznosprverate, iznosostalerate, donossaldakredita] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX "PlacaKrediti_Djelatnik" ON public.placakrediti USING btree (djelatnikid);
CREATE TRIGGER placakrediti_revizija BEFORE INSERT OR UPDATE ON public.placakrediti FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
