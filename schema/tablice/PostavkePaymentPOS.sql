-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PostavkePaymentPOS (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Oznaka citext,
    Naziv citext,
    Model citext,
    NazivTerminala citext,
    JezikOznaka citext,
    TCP kwbit,
    TCP_IP citext,
    TCP_Port citext,
    TCP_Timeout integer,
    OstaviKonekcijuOtvorenu kwbit,
    AuthToken citext,
    LogRutaDatoteka citext,
    SpremajULogDatoteku kwbit,
    RijesiGreskeCekanjemPotvrde kwbit,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    InsertServer citext,
    UpdateServer citext
);
ALTER TABLE PostavkePaymentPOS ADD CONSTRAINT postavkepaymentpos_pkey PRIMARY KEY (id);
