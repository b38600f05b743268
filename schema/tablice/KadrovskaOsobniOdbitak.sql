-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE KadrovskaOsobniOdbitak (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    OdDatuma timestamp without time zone,
    DoDatuma timestamp without time zone,
    KoefUzdrzavaniClan numeric(19,4),
    KoefPrvoDijete numeric(19,4),
    KoefDrugoDijete numeric(19,4),
    KoefTreceDijete numeric(19,4),
    KoefCetvrtoDijete numeric(19,4),
    KoefPetoDijete numeric(19,4),
    KoefSestoDijete numeric(19,4),
    KoefSedmoDijete numeric(19,4),
    KoefOsmoDijete numeric(19,4),
    KoefDevetoDijete numeric(19,4),
    KoefInvalidnost numeric(19,4),
    KoefInvalidnost100Posto numeric(19,4),
    InsertTime timestamp without time zone DEFAULT now(),
    InsertUser citext DEFAULT SESSION_USER,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE KadrovskaOsobniOdbitak ADD CONSTRAINT pk_kadrovskaosobniodbitak PRIMARY KEY (id);
ALTER TABLE KadrovskaOsobniOdbitak ADD CONSTRAINT konacni_90e427bb8ce0 CHECK ((NOT (ARRAY[koefuzdrzavaniclan, koefprvodijete, koefdrugodijete, koeftrecedijete, koefcetvrtodijete, koefpetodijete, koefsestodijete, koefsedmodijete, koefosmodijete, koefdevetodijete, koefinvalidnost, koefinvalidnost100posto] && '{NaN,Infinity,-Infinity}'::numeric[])));
