-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeKlasifikatoriAtributi (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    KlasifikatorID uuid,
    AtributID uuid,
    ObavezanUnos kwbit,
    InsertTime timestamp without time zone DEFAULT now(),
    InsertUser citext DEFAULT SESSION_USER,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE FakturiranjeKlasifikatoriAtributi ADD CONSTRAINT fakturiranjeklasifikatoriatributi_pkey PRIMARY KEY (id);
ALTER TABLE FakturiranjeKlasifikatoriAtributi ADD CONSTRAINT fakturiranjeklasifikatoriatributi_atributid_fkey FOREIGN KEY (atributid) REFERENCES fakturiranjeatributi(id) ON DELETE CASCADE;
ALTER TABLE FakturiranjeKlasifikatoriAtributi ADD CONSTRAINT fakturiranjeklasifikatoriatributi_klasifikatorid_fkey FOREIGN KEY (klasifikatorid) REFERENCES fakturiranjeklasifikatori(id) ON DELETE CASCADE;
