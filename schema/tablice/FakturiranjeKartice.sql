-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeKartice (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    PayPosTerminalAktivan kwbit,
    FiskalizirajPodOstalo kwbit,
    Naziv citext,
    Provizija numeric(19,4),
    KeksPayUrl citext,
    KarticaNijeAktivna kwbit,
    IspisiKeksPayQRCode kwbit,
    KeksPayTekst citext,
    KeksPaySlika citext,
    ValutaBrojDana integer,
    SlikaMala citext
);
ALTER TABLE FakturiranjeKartice ADD CONSTRAINT fakturiranjekartice_pkey PRIMARY KEY (id);
ALTER TABLE FakturiranjeKartice ADD CONSTRAINT konacni_02a7abc569f5 CHECK ((NOT (ARRAY[provizija] && '{NaN,Infinity,-Infinity}'::numeric[])));
