-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE obrtniciodveze (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    brojdokumenta citext,
    DatumIzdavanja timestamp without time zone,
    oibizdavatelja citext,
    oibprimatelja citext,
    datumnaplate timestamp without time zone,
    naplaceniiznos numeric(19,4),
    NacinPlacanja citext,
    nazivdokumenta1 citext,
    brojdokumenta1 integer,
    datumdokumenta1 timestamp without time zone,
    nazivdokumenta2 citext,
    brojdokumenta2 integer,
    datumdokumenta2 timestamp without time zone,
    Iznos1 numeric(19,4),
    Iznos2 numeric(19,4),
    Iks kwbit,
    posrednikid uuid,
    prijavaid citext,
    datumprijave timestamp without time zone,
    StatusPrijave citext,
    noviposrednikid uuid,
    noviprijavaid citext,
    novidatumprijave timestamp without time zone,
    novistatusprijave citext
);
ALTER TABLE obrtniciodveze ADD CONSTRAINT obrtniciodveze_pkey PRIMARY KEY (id);
ALTER TABLE obrtniciodveze ADD CONSTRAINT konacni_9fe48f3f6911 CHECK ((NOT (ARRAY[naplaceniiznos, iznos1, iznos2] && '{NaN,Infinity,-Infinity}'::numeric[])));
