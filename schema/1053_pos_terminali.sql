-- Card-payment terminals a till can drive, shared by all business entities. The terminal's
-- authorisation token is kept scrambled.
CREATE TABLE IF NOT EXISTS PostavkePaymentPOS (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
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
    InsertTime timestamp,
    InsertUser citext,
    UpdateTime timestamp,
    UpdateUser citext,
    InsertServer citext,
    UpdateServer citext
);

-- The terminal's token is a credential: only the owner and the users given the right read it.
INSERT INTO TajniStupci (Tablica, Stupac) VALUES ('postavkepaymentpos', 'authtoken') ON CONFLICT DO NOTHING;
