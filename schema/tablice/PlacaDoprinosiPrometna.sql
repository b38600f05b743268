-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaDoprinosiPrometna (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid,
    OsnovniDoprinosiStavkeID uuid,
    IznosOsnovice numeric(19,4),
    IznosDoprinosa numeric(19,4),
    Postotak numeric(19,6),
    BrutoOsnovica numeric(19,4),
    BrutoUmanjenjeDonjaGranica numeric(19,6),
    BrutoUmanjenjeGornjaGranica numeric(19,6),
    BrutoUmanjenjeKoeficijent numeric(19,6),
    BrutoUmanjenjeFiksniIznos numeric(19,6),
    BrutoUmanjenjeNemaPravo kwbit,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    Naziv character varying(300),
    IzPlace kwbit,
    NajmanjaOsnovica numeric(19,4),
    NajvecaOsnovica numeric(19,4)
);
ALTER TABLE PlacaDoprinosiPrometna ADD CONSTRAINT placadoprinosiprometna_pkey PRIMARY KEY (id);
ALTER TABLE PlacaDoprinosiPrometna ADD CONSTRAINT placadoprinosiprometna_osnovnidoprinosistavkeid_fkey FOREIGN KEY (osnovnidoprinosistavkeid) REFERENCES placaosnovnidoprinosistavke(id);
ALTER TABLE PlacaDoprinosiPrometna ADD CONSTRAINT placadoprinosiprometna_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES placazaglavlja(id) ON DELETE CASCADE;
ALTER TABLE PlacaDoprinosiPrometna ADD CONSTRAINT konacni_12e8930a2c2c CHECK ((NOT (ARRAY[iznososnovice, iznosdoprinosa, postotak, brutoosnovica, brutoumanjenjedonjagranica, brutoumanjenjegornjagranica, brutoumanjenjekoeficijent, brutoumanjenjefiksniiznos, najmanjaosnovica, najvecaosnovica] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX placadoprinosiprometna_zaglavlje ON public.placadoprinosiprometna USING btree (zaglavljeid);
CREATE TRIGGER placadoprinosiprometna_predan_brisanje AFTER DELETE ON public.placadoprinosiprometna REFERENCING OLD TABLE AS stara FOR EACH STATEMENT EXECUTE FUNCTION placaredoviobracunapredani();
CREATE TRIGGER placadoprinosiprometna_predan_izmjena AFTER UPDATE ON public.placadoprinosiprometna REFERENCING OLD TABLE AS stara NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION placaredoviobracunapredani();
CREATE TRIGGER placadoprinosiprometna_predan_unos AFTER INSERT ON public.placadoprinosiprometna REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION placaredoviobracunapredani();
