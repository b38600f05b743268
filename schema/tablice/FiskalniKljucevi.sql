-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FiskalniKljucevi (
    PoslovnaJedinicaID uuid NOT NULL,
    DuljinaModula integer NOT NULL,
    P numeric NOT NULL,
    Q numeric NOT NULL,
    QInv numeric NOT NULL,
    MuP numeric NOT NULL,
    MuQ numeric NOT NULL,
    OknaDP smallint[] NOT NULL,
    OknaDQ smallint[] NOT NULL,
    Certifikat bytea NOT NULL,
    Pohranjeno timestamp without time zone NOT NULL DEFAULT LOCALTIMESTAMP,
    Pohranio text NOT NULL DEFAULT SESSION_USER,
    E numeric NOT NULL
);
ALTER TABLE FiskalniKljucevi ADD CONSTRAINT fiskalnikljucevi_pkey PRIMARY KEY (poslovnajedinicaid);
ALTER TABLE FiskalniKljucevi ADD CONSTRAINT fiskalnikljucevi_poslovnajedinicaid_fkey FOREIGN KEY (poslovnajedinicaid) REFERENCES fakturiranjeposlovnejedinice(id) ON DELETE CASCADE;
ALTER TABLE FiskalniKljucevi ADD CONSTRAINT konacni_63c4e8e36e4d CHECK ((NOT (ARRAY[p, q, qinv, mup, muq, e] && '{NaN,Infinity,-Infinity}'::numeric[])));
