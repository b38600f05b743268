-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaDjelatnikObustave (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid,
    DjelatnikID uuid,
    Datum timestamp without time zone,
    UkupanIznos numeric(19,4),
    BrojRata integer,
    IznosPrveRate numeric(19,4),
    IznosOstaleRate numeric(19,4),
    DonosSaldaKredita numeric(19,4),
    ObustavaAktivna kwbit,
    SaldoSeUvecava kwbit,
    SaldoSeSmanjuje kwbit,
    KoristenjeOlaksice kwbit,
    ZivotnoOsiguranje kwbit,
    DopunskoZdravstveno kwbit,
    DopunskoMirovinsko kwbit,
    BrojPartijeKredita character varying(50),
    Model character varying(4),
    PozivNaBroj character varying(50),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PlacaDjelatnikObustave ADD CONSTRAINT placadjelatnikobustave_pkey PRIMARY KEY (id);
ALTER TABLE PlacaDjelatnikObustave ADD CONSTRAINT placadjelatnikobustave_djelatnikid_fkey FOREIGN KEY (djelatnikid) REFERENCES kadrovskadjelatnici(id);
ALTER TABLE PlacaDjelatnikObustave ADD CONSTRAINT placadjelatnikobustave_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES placaobustave(id) ON DELETE CASCADE;
ALTER TABLE PlacaDjelatnikObustave ADD CONSTRAINT konacni_a6f8a06ac0b9 CHECK ((NOT (ARRAY[ukupaniznos, iznosprverate, iznosostalerate, donossaldakredita] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX placadjelatnikobustave_zaglavlje ON public.placadjelatnikobustave USING btree (zaglavljeid);
CREATE TRIGGER placaobustavaisplacenerate BEFORE DELETE ON public.placadjelatnikobustave FOR EACH ROW EXECUTE FUNCTION placaobustavaisplacenerate();
